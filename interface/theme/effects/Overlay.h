#pragma once

#include <QWidget>

namespace vlt {

// `overlay`: covers its window (or the widget given as parent) in front of everything else,
// tinted #00000020, and keeps pointer input from what it covers. Follows the parent's size.
class Overlay : public QWidget {
    Q_OBJECT
public:
    explicit Overlay(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace vlt
