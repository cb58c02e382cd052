/*
 * Tints its parent's whole area and swallows presses, releases, double-clicks and wheel turns, so
 * widgets beneath get none of them. A WidgetFollower resets the geometry to the parent's rect on
 * each resize; the constructor sets it once at the start.
 */
#include "Overlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "Palette.h"
#include "StyleClass.h"
#include "WidgetFollower.h"

namespace vlt {

Overlay::Overlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("overlay"));
    setStyleClasses(this, {styles::OVERLAY});
    new WidgetFollower(parent, WidgetFollower::Resized, this,
                       [this, parent](WidgetFollower::Change) { setGeometry(parent->rect()); });
    setGeometry(parent->rect());
    // Raised above the siblings that exist now; one added later draws above it.
    raise();
}

void Overlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette::OVERLAY_TINT);
}

// Nothing the overlay covers sees the pointer.
void Overlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
void Overlay::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
void Overlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
void Overlay::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

}  // namespace vlt
