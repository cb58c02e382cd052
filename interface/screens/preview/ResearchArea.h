#pragma once

#include <QWidget>

class QScrollArea;

namespace vlt {

class ResearchCanvas;

// The preview's drawing area: a translucent panel with rounded lower corners, scrolling the
// canvas both ways with thin light scroll bars. The panel draws the bars' tracks itself, so
// that they too stay inside its rounded corners, and the ring that shows the keyboard is in it.
class ResearchArea : public QWidget {
    Q_OBJECT
public:
    ResearchArea(ResearchCanvas* canvas, QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return scroll_; }
    // The area has the keyboard focus, and it came from the keyboard: the ring shows.
    bool showsFocus() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* scroll_;
    bool showsFocus_ = false;
};

}  // namespace vlt
