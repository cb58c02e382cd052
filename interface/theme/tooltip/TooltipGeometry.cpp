#include "TooltipGeometry.h"

#include <QFontMetrics>
#include <algorithm>
#include <limits>

namespace vlt {

namespace {
constexpr int ARROW_HALF_WIDTH = TOOLTIP_ARROW_HEIGHT;
constexpr int ABSOLUTE_GAP = TOOLTIP_ARROW_HEIGHT / 2;
constexpr int UNBOUNDED = std::numeric_limits<int>::max() / 4;
}  // namespace

int tooltipMaxWidth(int windowHeight)
{
    return std::max(0, windowHeight) / 4;
}

QSize tooltipBubbleSize(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetrics metrics(font);
    const int maxTextWidth = std::max(1, maxWidth - 2 * TOOLTIP_PADDING);
    const int flags = Qt::AlignCenter | Qt::TextExpandTabs;
    QRect textRect = metrics.boundingRect(QRect(0, 0, UNBOUNDED, UNBOUNDED), flags, text);
    if (textRect.width() > maxTextWidth) {
        textRect = metrics.boundingRect(QRect(0, 0, maxTextWidth, UNBOUNDED), flags | Qt::TextWordWrap, text);
        // A single word longer than the limit is cut rather than widening the bubble.
        textRect.setWidth(std::min(textRect.width(), maxTextWidth));
    }
    return {textRect.width() + 2 * TOOLTIP_PADDING, textRect.height() + 2 * TOOLTIP_PADDING};
}

TooltipGeometry tooltipGeometry(const QRect& element, const QSize& bubble, TooltipPlacement placement)
{
    const int top = element.top();
    const int bottom = element.top() + element.height();  // the first row below the element
    const int centreX = element.left() + element.width() / 2;
    const int gap = TOOLTIP_ARROW_HEIGHT;

    TooltipGeometry geometry;
    // Above the element by default, its tip on the element's top edge.
    geometry.arrow = QPolygon({QPoint(centreX, top), QPoint(centreX - ARROW_HALF_WIDTH, top - gap),
                               QPoint(centreX + ARROW_HALF_WIDTH, top - gap)});
    QPoint bubbleTopLeft(element.left(), top - gap - bubble.height());

    switch (placement) {
    case TooltipPlacement::Above: break;
    case TooltipPlacement::Below:
        // Moved down by its own height and the arrow's; a bubble taller than the element would
        // then stand apart from its arrow, so it goes no lower than the arrow's base.
        bubbleTopLeft.setY(std::min(top + bubble.height() + gap, bottom + gap));
        geometry.arrow = QPolygon({QPoint(centreX, bottom), QPoint(centreX - ARROW_HALF_WIDTH, bottom + gap),
                                   QPoint(centreX + ARROW_HALF_WIDTH, bottom + gap)});
        break;
    case TooltipPlacement::LeftEdge: bubbleTopLeft.setX(element.left() - bubble.width() / 2); break;
    case TooltipPlacement::Absolute: bubbleTopLeft.setY(top - ABSOLUTE_GAP - bubble.height()); break;
    }
    geometry.bubble = QRect(bubbleTopLeft, bubble);
    // The arrow stays over its bubble, along its straight edge, when the element is so much wider
    // than the bubble that its centre lies beyond the bubble's end.
    const int lowest = geometry.bubble.left() + TOOLTIP_RADIUS + ARROW_HALF_WIDTH;
    const int highest = geometry.bubble.left() + bubble.width() - TOOLTIP_RADIUS - ARROW_HALF_WIDTH;
    const int arrowX =
        lowest <= highest ? std::clamp(centreX, lowest, highest) : geometry.bubble.left() + bubble.width() / 2;
    geometry.arrow.translate(arrowX - centreX, 0);
    return geometry;
}

}  // namespace vlt
