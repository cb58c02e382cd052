/*
 * Paints a processor carrier with bare dies in an 85-unit square scaled to the canvas. A green
 * rounded carrier with a shadow gets nine gold fingers on each edge, and then one of three die
 * layouts, chosen by dieCount, is centred on it.
 */
#include "ResearchDieArtwork.h"

#include "ArtworkPaint.h"

#include <QLinearGradient>
#include <QPainter>

namespace vlt::artwork {

QImage drawProcessorDies(int dieCount, int canvasSize)
{
    QImage image = transparentCanvas(canvasSize, canvasSize);
    QPainter painter(&image);
    prepareSmoothPainting(painter);
    const double unit = canvasSize / 85.0;
    painter.scale(unit, unit);

    const QRectF carrier(6.5, 6.5, 72.0, 72.0);
    QPainterPath outline;
    outline.addRoundedRect(carrier, 3.0, 3.0);
    paintDropShadow(painter, outline, QPointF(1.2, 1.6));
    const QColor green(0x2e, 0x7d, 0x32);
    QLinearGradient sheen(carrier.topLeft(), carrier.bottomRight());
    sheen.setColorAt(0.0, green.lighter(125));
    sheen.setColorAt(1.0, green.darker(115));
    painter.setPen(QPen(green.darker(170), 1.0));
    painter.setBrush(sheen);
    painter.drawPath(outline);

    // Gold contact fingers along each edge of the carrier.
    for (int i = 0; i < 9; ++i) {
        // Fingers start 8 units in and step 7, so the nine span 14.5 to 73.5 along each 72-unit
        // edge. Each finger sits 2 units in from its own edge.
        const double along = carrier.left() + 8.0 + i * 7.0;
        paintPlatedRect(painter, QRectF(along, carrier.top() + 2.0, 3.0, 3.5), Plating::Gold, Qt::Vertical);
        paintPlatedRect(painter, QRectF(along, carrier.bottom() - 5.5, 3.0, 3.5), Plating::Gold, Qt::Vertical);
        paintPlatedRect(painter, QRectF(carrier.left() + 2.0, along, 3.5, 3.0), Plating::Gold, Qt::Horizontal);
        paintPlatedRect(painter, QRectF(carrier.right() - 5.5, along, 3.5, 3.0), Plating::Gold, Qt::Horizontal);
    }

    const QPointF middle = carrier.center();
    // Four or more dies make a 2 by 2 block of 22-unit squares set 4 apart, 48 units across.
    // Exactly two make a pair of 21 by 38 dies. Any other count, 3 and 0 included, draws one
    // 36-unit die.
    if (dieCount >= 4) {
        const double die = 22.0;
        const double gap = 4.0;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                paintDie(painter, QRectF(middle.x() - die - gap / 2 + column * (die + gap),
                                         middle.y() - die - gap / 2 + row * (die + gap), die, die));
    } else if (dieCount == 2) {
        const double width = 21.0;
        const double height = 38.0;
        const double gap = 5.0;
        for (int column = 0; column < 2; ++column)
            paintDie(painter, QRectF(middle.x() - width - gap / 2 + column * (width + gap), middle.y() - height / 2,
                                     width, height));
    } else {
        const double die = 36.0;
        paintDie(painter, QRectF(middle.x() - die / 2, middle.y() - die / 2, die, die));
    }
    return image;
}

}  // namespace vlt::artwork
