/*
 * Filters the whole application. For widgets inside the scope, it swallows context menus, and
 * presses and releases of F1 to F35 other than F3; every other event goes on to the default
 * filter.
 */
#include "InputSuppressor.h"

#include <QEvent>
#include <QKeyEvent>

namespace vlt {

bool InputSuppressor::isSuppressedKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F35 && key != Qt::Key_F3;
}

bool InputSuppressor::inScope(QObject* watched) const
{
    // Once the scope widget is destroyed, the pointer is null and nothing is blocked any more.
    if (!scope_ || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    return widget == scope_ || scope_->isAncestorOf(widget);
}

bool InputSuppressor::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (inScope(watched))
            return true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The key is checked first, so most key events skip the ancestor walk.
        if (isSuppressedKey(static_cast<QKeyEvent*>(event)->key()) && inScope(watched))
            return true;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vlt
