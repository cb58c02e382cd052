#pragma once

#include <QWidget>

class QScrollArea;

namespace vlt {

class ResearchCanvas;

// The preview's drawing area: a translucent panel with rounded lower corners, scrolling the
// canvas both ways with thin light scroll bars.
class ResearchArea : public QWidget {
    Q_OBJECT
public:
    ResearchArea(ResearchCanvas* canvas, QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return scroll_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QScrollArea* scroll_;
};

}  // namespace vlt
