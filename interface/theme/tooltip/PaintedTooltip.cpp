/*
 * Keeps one PaintedTooltip per host as a direct child found by its object name, made by ensure on
 * first use. show and showNow both go through prepare, which records the rectangle, text and
 * placement, makes or remakes the bubble in the host's current window and reports whether anything
 * changed, so repeated calls for the same item do not restart the fade. A follower on the host
 * hides the bubble when the host is hidden or the pointer leaves it.
 */
#include "PaintedTooltip.h"

#include <QWidget>

#include "TooltipBubble.h"
#include "WidgetFollower.h"

namespace vlt {

namespace {
const QString OBJECT_NAME = QStringLiteral("paintedTooltip");
}

PaintedTooltip::PaintedTooltip(QWidget* host) : QObject(host), host_(host)
{
    setObjectName(OBJECT_NAME);
    new WidgetFollower(host, WidgetFollower::Hidden | WidgetFollower::PointerLeft, this,
                       [this](WidgetFollower::Change) { hide(); });
}

PaintedTooltip::~PaintedTooltip()
{
    // The bubble's parent is the window, not this object, so it is deleted here; if the window
    // already deleted it, the QPointer gives null and deleting null does nothing.
    delete bubble_.data();
}

PaintedTooltip* PaintedTooltip::of(const QWidget* host)
{
    return host->findChild<PaintedTooltip*>(OBJECT_NAME, Qt::FindDirectChildrenOnly);
}

PaintedTooltip* PaintedTooltip::ensure(QWidget* host)
{
    PaintedTooltip* tooltip = of(host);
    return tooltip ? tooltip : new PaintedTooltip(host);
}

bool PaintedTooltip::prepare(const QRect& rectInHost, const QString& text, TooltipPlacement placement)
{
    QWidget* window = host_->window();
    // The host now sits in another window; the old bubble is dropped and a new one is made below.
    if (bubble_ && bubble_->parentWidget() != window)
        delete bubble_.data();
    // Worked out before the fields are overwritten. It needs shown_, so after hide the same item
    // fades in again.
    const bool same = bubble_ && shown_ && rect_ == rectInHost && text_ == text && placement_ == placement;
    if (!bubble_)
        bubble_ = new TooltipBubble(window);
    rect_ = rectInHost;
    text_ = text;
    placement_ = placement;
    shown_ = true;
    if (same)
        return false;
    bubble_->setText(text);
    // When the host is the window, the rectangle is already in window coordinates and needs no
    // mapping.
    const QPoint origin = host_ == window ? rectInHost.topLeft() : host_->mapTo(window, rectInHost.topLeft());
    bubble_->place(QRect(origin, rectInHost.size()), placement);
    return true;
}

void PaintedTooltip::show(const QRect& rectInHost, const QString& text, TooltipPlacement placement)
{
    if (text.isEmpty()) {
        hide();
        return;
    }
    if (prepare(rectInHost, text, placement))
        bubble_->fadeIn();
}

void PaintedTooltip::showNow(const QRect& rectInHost, const QString& text, TooltipPlacement placement)
{
    if (text.isEmpty()) {
        hide();
        return;
    }
    prepare(rectInHost, text, placement);
    bubble_->showNow();
}

void PaintedTooltip::hide()
{
    shown_ = false;
    if (bubble_)
        bubble_->fadeOut();
}

}  // namespace vlt
