/*
 * One controller per widget, a child found by its object name. A follower on the element reports
 * pointer entry, leave, hiding and geometry changes. On entry with text, the bubble is made in the
 * element's window, placed on the element's contents rectangle and faded in, and a follower is put
 * on each ancestor up to the window. A later move re-places the bubble while the element stays
 * under the pointer and otherwise fades it out; leaving or hiding drops the ancestor followers and
 * fades it out.
 */
#include "TooltipController.h"

#include <QCursor>
#include <QWidget>
#include <utility>

#include "TooltipBubble.h"

namespace vlt {

TooltipController::TooltipController(QWidget* element, const QString& text, TooltipPlacement placement)
    : QObject(element), element_(element), text_(text), placement_(placement)
{
    setObjectName(QStringLiteral("tooltipController"));
    new WidgetFollower(element,
                       WidgetFollower::PointerEntered | WidgetFollower::PointerLeft | WidgetFollower::Hidden |
                           WidgetFollower::Geometry,
                       this, [this](WidgetFollower::Change change) { elementChanged(change); });
}

TooltipController::~TooltipController()
{
    // The bubble belongs to the window, so it is deleted here; a null QPointer makes this do
    // nothing.
    delete bubble_.data();
}

TooltipController* TooltipController::of(const QWidget* element)
{
    return element->findChild<TooltipController*>(QStringLiteral("tooltipController"), Qt::FindDirectChildrenOnly);
}

void TooltipController::setText(const QString& text, TooltipPlacement placement)
{
    text_ = text;
    placement_ = placement;
    if (bubble_) {
        bubble_->setText(text_);
        // Re-placed only when visible, because the size depends on the text; a hidden bubble is
        // placed again on the next entry.
        if (bubble_->isVisible())
            place();
    }
}

void TooltipController::showNow()
{
    ensureBubble();
    place();
    bubble_->showNow();
}

TooltipBubble* TooltipController::ensureBubble()
{
    QWidget* window = element_->window();
    // The element has been moved to another window; the bubble is made again there.
    if (bubble_ && bubble_->parentWidget() != window)
        delete bubble_.data();
    if (!bubble_) {
        bubble_ = new TooltipBubble(window);
        // The text is set only on creation; setText keeps an existing bubble up to date.
        bubble_->setText(text_);
    }
    return bubble_;
}

void TooltipController::place()
{
    QWidget* window = bubble_->parentWidget();
    const QRect content = element_->contentsRect();
    // contentsRect leaves out the margins, so the arrow points at the element's content.
    const QPoint origin = element_ == window ? content.topLeft() : element_->mapTo(window, content.topLeft());
    bubble_->place(QRect(origin, content.size()), placement_);
}

void TooltipController::elementChanged(WidgetFollower::Change change)
{
    switch (change) {
    case WidgetFollower::PointerEntered:
        // With no text, entry shows nothing.
        if (!text_.isEmpty()) {
            ensureBubble();
            place();
            bubble_->fadeIn();
            followHolders();
        }
        break;
    case WidgetFollower::PointerLeft:
    case WidgetFollower::Hidden:
        stopFollowingHolders();
        if (bubble_)
            bubble_->fadeOut();
        break;
    case WidgetFollower::Moved:
    case WidgetFollower::Resized: elementMoved(); break;
    default: break;
    }
}

void TooltipController::followHolders()
{
    stopFollowingHolders();
    // The window itself is followed too, since the loop breaks after adding it; widgets above it
    // are not.
    for (QWidget* holder = element_->parentWidget(); holder; holder = holder->parentWidget()) {
        holders_.append(new WidgetFollower(holder, WidgetFollower::Geometry, this,
                                           [this](WidgetFollower::Change) { elementMoved(); }));
        if (holder->isWindow())
            break;
    }
}

void TooltipController::stopFollowingHolders()
{
    // A follower may be the one reporting: it goes once its report is over.
    for (WidgetFollower* follower : std::exchange(holders_, {})) {
        // Stopped before the deferred delete, so it sends no more reports in between.
        follower->stop();
        follower->deleteLater();
    }
}

void TooltipController::elementMoved()
{
    if (!bubble_ || !bubble_->isVisible())
        return;
    // No followers means the bubble came from showNow, so it is simply re-placed without checking
    // the pointer.
    if (holders_.isEmpty() || underPointer()) {
        place();
        return;
    }
    // Taken from under the pointer, which has not moved: no leave comes until it does.
    stopFollowingHolders();
    bubble_->fadeOut();
}

bool TooltipController::underPointer() const
{
    // A hidden element never counts; the cursor's global position is mapped into the element's own
    // rectangle.
    return element_->isVisible() && element_->rect().contains(element_->mapFromGlobal(QCursor::pos()));
}

}  // namespace vlt
