#pragma once

#include <QString>

#include "TooltipPlacement.h"

class QRect;
class QWidget;

namespace vlt {

// Gives a widget a tooltip bubble (not the system tooltip) that fades in while the pointer is
// over it and out when it leaves. The text is plain text; line breaks stay. Calling again
// replaces the text and placement; an empty text removes the tooltip. The widget also takes
// the text as its accessible description, which screen readers read.
void attachTooltip(QWidget* widget, const QString& text, TooltipPlacement placement = TooltipPlacement::Above);

// The tooltip text attached to a widget (empty when none).
QString tooltipText(const QWidget* widget);

// Shows a widget's tooltip at once, without waiting for the pointer (pictures of the look).
void showTooltipNow(QWidget* widget);

// The tooltip of an item the host paints itself: shows the same bubble, fading in, for
// `rectInHost` (in the host's coordinates). Call it as the pointer moves onto an item; calling
// again for the same item does not restart the fade, another item moves the bubble there. An
// empty text hides it. The bubble also goes when the pointer leaves the host or it is hidden.
void showTooltipAt(QWidget* host, const QRect& rectInHost, const QString& text,
                   TooltipPlacement placement = TooltipPlacement::Above);

// Hides (fades out) the bubble shown by `showTooltipAt`, when the pointer is over no item.
void hideTooltip(QWidget* host);

// Shows a painted item's bubble at once, without fading (pictures of the look).
void showTooltipAtNow(QWidget* host, const QRect& rectInHost, const QString& text,
                      TooltipPlacement placement = TooltipPlacement::Above);

}  // namespace vlt
