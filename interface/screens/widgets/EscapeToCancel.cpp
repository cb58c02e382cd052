#include "EscapeToCancel.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace vlt {

EscapeToCancel::EscapeToCancel(QWidget* view, std::function<bool()> cancel) : QObject(view), cancel_(std::move(cancel))
{
    // A key that no child inside the view answered reaches the view itself.
    view->installEventFilter(this);
}

bool EscapeToCancel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && cancel_())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vlt
