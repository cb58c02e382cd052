#pragma once

#include <QString>

#include "TooltipPlacement.h"

class QWidget;

namespace vlt {

// Gives a widget a tooltip bubble (not the system tooltip) that fades in while the pointer is
// over it and out when it leaves. The text is plain text; line breaks stay. Calling again
// replaces the text and placement; an empty text removes the tooltip. The widget also takes
// the named styles "tooltip" and the placement's own style.
void attachTooltip(QWidget* widget, const QString& text, TooltipPlacement placement = TooltipPlacement::Above);

// The tooltip text attached to a widget (empty when none).
QString tooltipText(const QWidget* widget);

// Shows a widget's tooltip at once, without waiting for the pointer (pictures of the look).
void showTooltipNow(QWidget* widget);

}  // namespace vlt
