#pragma once

#include <QObject>

class QBoxLayout;
class QWidget;

namespace vlt {

// Two fields side by side in a box, or one under the other where the box is too narrow for
// both as they ask to be shown. Follows the box's width.
class TwoFieldRow : public QObject {
    Q_OBJECT
public:
    // `layout` is the box's, holding both fields.
    TwoFieldRow(QWidget* box, QBoxLayout* layout, QWidget* first, QWidget* second);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QWidget* box_;
    QBoxLayout* layout_;
    QWidget* first_;
    QWidget* second_;
};

}  // namespace vlt
