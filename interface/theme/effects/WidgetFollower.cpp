/*
 * Observes a widget through an event filter that never consumes anything, maps each event type to
 * one Change bit and calls the handler only for bits the owner asked for. Destruction arrives
 * separately through the destroyed signal. stop() undoes both hookups.
 */
#include "WidgetFollower.h"

#include <QEvent>

namespace vlt {

namespace {

// The change an event of the followed widget tells of, if any.
WidgetFollower::Changes changeOf(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move: return WidgetFollower::Moved;
    case QEvent::Resize: return WidgetFollower::Resized;
    case QEvent::Show: return WidgetFollower::Shown;
    case QEvent::Hide: return WidgetFollower::Hidden;
    case QEvent::ZOrderChange: return WidgetFollower::Restacked;
    case QEvent::ParentChange: return WidgetFollower::Reparented;
    case QEvent::Enter: return WidgetFollower::PointerEntered;
    case QEvent::Leave: return WidgetFollower::PointerLeft;
    // Gone has no event of its own, so it never comes from here.
    default: return {};
    }
}

}  // namespace

WidgetFollower::WidgetFollower(QWidget* target, Changes changes, QObject* owner, Handler onChange)
    : QObject(owner), target_(target), changes_(changes), onChange_(std::move(onChange))
{
    target->installEventFilter(this);
    if (changes_.testFlag(Gone))
        connect(target, &QObject::destroyed, this, [this] { onChange_(Gone); });
}

void WidgetFollower::stop()
{
    if (target_) {
        target_->removeEventFilter(this);
        disconnect(target_, nullptr, this, nullptr);
    }
    target_ = nullptr;
}

bool WidgetFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_) {
        // changeOf yields at most one bit, so after masking the cast to a single Change is exact.
        const Changes change = changeOf(event->type()) & changes_;
        if (change)
            onChange_(static_cast<Change>(change.toInt()));
    }
    // Returning false lets the widget receive every event as usual.
    return false;
}

}  // namespace vlt
