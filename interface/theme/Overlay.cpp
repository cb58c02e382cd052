/*
 * A widget tinted with the overlay colour that covers all of its parent. It is raised above the
 * parent's other children when built, and resized with the parent through an event filter.
 */
#include "Overlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "Palette.h"
#include "StyleClass.h"

namespace vlt {

Overlay::Overlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("overlay"));
    setStyleClasses(this, {styles::OVERLAY});
    // The parent must be non-null, since it is used at once.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    raise();
}

bool Overlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The parent's events are only observed, never consumed.
    return QWidget::eventFilter(watched, event);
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
