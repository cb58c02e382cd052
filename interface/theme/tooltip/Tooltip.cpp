/*
 * Free functions over the two tooltip kinds: attachTooltip, tooltipText and showTooltipNow act on
 * the TooltipController a widget owns, and the rest act on a host's PaintedTooltip. An empty text
 * removes a controller, or hides a painted bubble without making a PaintedTooltip.
 */
#include "Tooltip.h"

#include <QWidget>

#include "PaintedTooltip.h"
#include "TooltipBubble.h"
#include "TooltipController.h"

namespace vlt {

void attachTooltip(QWidget* widget, const QString& text, TooltipPlacement placement)
{
    TooltipController* controller = TooltipController::of(widget);
    // Screen readers hear the tooltip as the widget's description.
    const QString before = controller ? controller->text() : QString();
    // Replaced only when empty or still equal to the old tooltip text, so a description that other
    // code set stays; with old text "Save" and description "Save" it becomes the new text. An
    // empty text clears it in the same way.
    if (widget->accessibleDescription().isEmpty() || widget->accessibleDescription() == before)
        widget->setAccessibleDescription(text);
    if (text.isEmpty()) {
        // When there is no controller this deletes null, which does nothing.
        delete controller;
        return;
    }
    // An existing controller is reused, so the widget never holds two.
    if (controller)
        controller->setText(text, placement);
    else
        new TooltipController(widget, text, placement);
}

QString tooltipText(const QWidget* widget)
{
    const TooltipController* controller = TooltipController::of(widget);
    return controller ? controller->text() : QString();
}

void showTooltipNow(QWidget* widget)
{
    if (TooltipController* controller = TooltipController::of(widget))
        controller->showNow();
}

void showTooltipAt(QWidget* host, const QRect& rectInHost, const QString& text, TooltipPlacement placement)
{
    if (text.isEmpty()) {
        hideTooltip(host);
        return;
    }
    PaintedTooltip::ensure(host)->show(rectInHost, text, placement);
}

void hideTooltip(QWidget* host)
{
    if (PaintedTooltip* tooltip = PaintedTooltip::of(host))
        tooltip->hide();
}

void showTooltipAtNow(QWidget* host, const QRect& rectInHost, const QString& text, TooltipPlacement placement)
{
    if (text.isEmpty()) {
        hideTooltip(host);
        return;
    }
    PaintedTooltip::ensure(host)->showNow(rectInHost, text, placement);
}

}  // namespace vlt
