#pragma once

#include <QObject>

class QWidget;

namespace vlt {

// The package form's figures in their holder: stats, basics and research side by side, each
// taking a third, or the research under the other two where the holder is too narrow for the
// research fields' captions and values. Follows the holder's width.
class FiguresGrid : public QObject {
    Q_OBJECT
public:
    // `researchFields` and `researchToggle` are inside `research`: the room it asks for, and
    // only while `researchFields` shows does it need any.
    FiguresGrid(QWidget* holder, QWidget* stats, QWidget* basics, QWidget* research, QWidget* researchFields,
                QWidget* researchToggle);

    // Places the three again for the holder's width and what the research part shows.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(bool wrapped);

    QWidget* holder_;
    QWidget* stats_;
    QWidget* basics_;
    QWidget* research_;
    QWidget* researchFields_;
    QWidget* researchToggle_;
    bool wrapped_ = false;
};

}  // namespace vlt
