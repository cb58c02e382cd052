/*
 * Draws a land grid array on a 123-unit square scaled to the canvas. It is a teal board with
 * half-round key notches, a 17×17 gold pad grid with its central 7×7 block left empty, six
 * capacitors in that space and a gold pin-1 triangle. The outline with notches cut out serves both
 * the shadow and the board.
 */
#include "LgaArtwork.h"

#include "ArtworkPaint.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace vlt::artwork {

QImage drawLgaPackage(int canvasSize)
{
    QImage image = transparentCanvas(canvasSize, canvasSize);
    QPainter painter(&image);
    prepareSmoothPainting(painter);
    const double unit = canvasSize / 123.0;
    painter.scale(unit, unit);

    const QRectF board(9.5, 9.5, 104.0, 104.0);
    QPainterPath outline;
    outline.addRoundedRect(board, 3.0, 3.0);
    // The key notches: half-round cuts in the left and right edges, a little above centre.
    QPainterPath notches;
    const double notchRadius = 6.0;
    const double notchY = board.top() + board.height() * 0.36;
    notches.addEllipse(QPointF(board.left(), notchY), notchRadius, notchRadius);
    notches.addEllipse(QPointF(board.right(), notchY), notchRadius, notchRadius);
    // The circle centres lie on the board edges, so subtracting them cuts half-discs. These show
    // in both the shadow and the board.
    outline = outline.subtracted(notches);
    paintDropShadow(painter, outline, QPointF(1.5, 2.0));

    const QColor teal(0x00, 0x69, 0x7a);
    QLinearGradient sheen(board.topLeft(), board.bottomRight());
    sheen.setColorAt(0.0, teal.lighter(125));
    sheen.setColorAt(1.0, teal.darker(115));
    painter.setPen(QPen(teal.darker(170), 1.0));
    painter.setBrush(sheen);
    painter.drawPath(outline);

    const int grid = 17;
    const double inset = 8.0;
    // pitch = (104 − 16)/17 ≈ 5.18 units, and each pad is 70% of that, about 3.62.
    const double pitch = (board.width() - 2 * inset) / grid;
    const double pad = pitch * 0.7;
    const int freeFrom = 5;
    // freeTo is 11, so rows and columns 5 to 11 inclusive, a 7×7 block, are skipped. That leaves
    // 289 − 49 = 240 pads.
    const int freeTo = grid - 1 - freeFrom;
    for (int row = 0; row < grid; ++row) {
        for (int column = 0; column < grid; ++column) {
            if (row >= freeFrom && row <= freeTo && column >= freeFrom && column <= freeTo)
                continue;
            const QPointF centre(board.left() + inset + pitch * (column + 0.5),
                                 board.top() + inset + pitch * (row + 0.5));
            paintPlatedRect(painter, QRectF(centre.x() - pad / 2, centre.y() - pad / 2, pad, pad), Plating::Gold,
                            Qt::Vertical);
        }
    }

    // Capacitors in the free middle, and the gold triangle that marks pin 1.
    const double freeLeft = board.left() + inset + pitch * freeFrom;
    // freeLeft ≈ 9.5 + 8 + 5·5.18 ≈ 43.4 and freeSize ≈ 7·5.18 ≈ 36.2. freeLeft also serves as the
    // top, because the board's left and top and its insets are equal.
    const double freeSize = pitch * (freeTo - freeFrom + 1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Columns start at 18% and 60% and rows at 12%, 42% and 72% of the free square. Each
            // capacitor is 22% by 14%, wider than tall, so paintCapacitor puts its plated ends
            // left and right.
            paintCapacitor(painter, QRectF(freeLeft + freeSize * (0.18 + 0.42 * column),
                                           freeLeft + freeSize * (0.12 + 0.3 * row), freeSize * 0.22, freeSize * 0.14));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0xb0, 0x3a));
    QPolygonF marker;
    // A right triangle with 6-unit legs along the top and left edges, inset 2.5 units from the
    // corner.
    marker << QPointF(board.left() + 2.5, board.top() + 2.5) << QPointF(board.left() + 8.5, board.top() + 2.5)
           << QPointF(board.left() + 2.5, board.top() + 8.5);
    painter.drawPolygon(marker);
    return image;
}

}  // namespace vlt::artwork
