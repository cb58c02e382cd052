/*
 * A child widget that covers its parent with a faint tint and swallows pointer presses, releases,
 * double clicks and wheel turns. An event filter on the parent keeps its geometry equal to the
 * parent's after every resize.
 */
#include "NavigationOverlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace vlt {

namespace {
const QColor kTint(0, 0, 0, 0x20);
}  // namespace

NavigationOverlay::NavigationOverlay(QWidget* covered) : QWidget(covered)
{
    setObjectName(QStringLiteral("navigationOverlay"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(covered->rect());
    covered->installEventFilter(this);
    // Raised so it sits above any siblings created before it.
    raise();
}

bool NavigationOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The base result is returned, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void NavigationOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kTint);
}

// Accepting keeps each event from passing on to the parent.
void NavigationOverlay::mousePressEvent(QMouseEvent* event) { event->accept(); }
void NavigationOverlay::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void NavigationOverlay::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void NavigationOverlay::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace vlt
