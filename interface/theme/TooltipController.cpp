/*
 * Drives one element's tooltip bubble from the element's own events. The constructor installs the
 * controller as an event filter. Enter creates or reuses the bubble in the element's current
 * window, places it and fades it in. Leave and Hide fade it out, and Move and Resize re-place a
 * visible bubble. The bubble is made only on demand, and is remade if the element has moved to
 * another window.
 */
#include "TooltipController.h"

#include <QEvent>
#include <QWidget>

#include "TooltipBubble.h"

namespace vlt {

// Being the element's child, the controller is destroyed with it.
TooltipController::TooltipController(QWidget* element, const QString& text, TooltipPlacement placement)
    : QObject(element), element_(element), text_(text), placement_(placement)
{
    // This object name is what `of` searches the element's direct children for.
    setObjectName(QStringLiteral("tooltipController"));
    element->installEventFilter(this);
}

TooltipController::~TooltipController()
{
    // The QPointer is null if the bubble is already gone, and deleting null does nothing.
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
    // An element reparented into another window gets a fresh bubble there, so the bubble is never
    // drawn over a stale window.
    if (bubble_ && bubble_->parentWidget() != window)
        delete bubble_.data();
    if (!bubble_) {
        bubble_ = new TooltipBubble(window);
        bubble_->setText(text_);
    }
    return bubble_;
}

void TooltipController::place()
{
    QWidget* window = bubble_->parentWidget();
    const QRect content = element_->contentsRect();
    // When the element is the window itself, its coordinates already are the window's.
    const QPoint origin = element_ == window ? content.topLeft() : element_->mapTo(window, content.topLeft());
    bubble_->place(QRect(origin, content.size()), placement_);
}

bool TooltipController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != element_)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        // An empty text never creates a bubble.
        if (!text_.isEmpty()) {
            ensureBubble();
            place();
            bubble_->fadeIn();
        }
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        if (bubble_)
            bubble_->fadeOut();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (bubble_ && bubble_->isVisible())
            place();
        break;
    default: break;
    }
    // Returning false lets the element still receive every event it is watched for.
    return false;
}

}  // namespace vlt
