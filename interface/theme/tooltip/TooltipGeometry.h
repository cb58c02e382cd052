#pragma once

#include <QFont>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>

#include "TooltipPlacement.h"

namespace vlt {

inline constexpr int TOOLTIP_ARROW_HEIGHT = 6;
inline constexpr int TOOLTIP_PADDING = 4;
inline constexpr int TOOLTIP_RADIUS = 4;

struct TooltipGeometry {
    QRect bubble;    // in the coordinates the element's rectangle was given in
    QPolygon arrow;  // three points: the tip first
};

// The widest a bubble may be: a quarter of the window's height (not its width).
int tooltipMaxWidth(int windowHeight);

// The bubble's size for a text: as wide as the text needs up to `maxWidth` (padding included),
// wrapping at spaces beyond it, one line per line break at least.
QSize tooltipBubbleSize(const QString& text, const QFont& font, int maxWidth);

// Where the bubble and its arrow go for an element's rectangle (its content edges). The arrow
// points at the element's middle, or as near it as it can while it lies over its bubble.
TooltipGeometry tooltipGeometry(const QRect& element, const QSize& bubble, TooltipPlacement placement);

}  // namespace vlt
