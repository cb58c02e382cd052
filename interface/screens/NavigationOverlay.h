#pragma once

#include <QWidget>

namespace vlt {

// A light tint over the whole of its parent that takes every pointer event, so
// nothing underneath can be clicked while the screen is on its way out.
class NavigationOverlay : public QWidget {
    Q_OBJECT
public:
    explicit NavigationOverlay(QWidget* covered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace vlt
