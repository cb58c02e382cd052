/*
 * Paints a square pin grid array, pin side up, in a 123-unit square scaled to the canvas.
 * drawPgaPackage lays down the chamfered substrate with a shadow and a diagonal gradient from the
 * look's colour. It then places pins on the outer rings of the grid and passes the area inside the
 * rings to paintCentre, which fills it with a plated lid or six capacitors.
 */
#include "PgaArtwork.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace vlt::artwork {

namespace {

// Goes round clockwise from the top edge and skips the top-left corner, so a diagonal cuts it off:
// with chamfer 12 the outline runs from (left+12, top) round to (left, top+12).
QPainterPath substrateOutline(const QRectF& board, double chamfer)
{
    QPainterPath outline;
    outline.moveTo(board.left() + chamfer, board.top());
    outline.lineTo(board.topRight());
    outline.lineTo(board.bottomRight());
    outline.lineTo(board.bottomLeft());
    outline.lineTo(board.left(), board.top() + chamfer);
    outline.closeSubpath();
    return outline;
}

void paintCentre(QPainter& painter, const QRectF& free, PgaCentre centre)
{
    switch (centre) {
    case PgaCentre::SteelLid:
    case PgaCentre::GoldLid: {
        const QRectF lid =
            free.adjusted(free.width() * 0.1, free.height() * 0.1, -free.width() * 0.1, -free.height() * 0.1);
        const Plating plating = centre == PgaCentre::GoldLid ? Plating::Gold : Plating::Silver;
        paintPlatedRect(painter, lid, plating, Qt::Vertical);
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
        painter.setBrush(Qt::NoBrush);
        const QRectF inner = lid.adjusted(2.5, 2.5, -2.5, -2.5);
        painter.drawRect(inner);
        break;
    }
    case PgaCentre::Capacitors: {
        const double w = free.width();
        const double h = free.height();
        // Columns start at 0.14, 0.40 and 0.66 of the width and are 0.16 wide, so the last ends at
        // 0.82; the two rows sit at 0.18 and 0.56 of the height.
        for (int i = 0; i < 3; ++i) {
            paintCapacitor(painter,
                           QRectF(free.left() + w * (0.14 + 0.26 * i), free.top() + h * 0.18, w * 0.16, h * 0.26));
            paintCapacitor(painter,
                           QRectF(free.left() + w * (0.14 + 0.26 * i), free.top() + h * 0.56, w * 0.16, h * 0.26));
        }
        break;
    }
    }
}

}  // namespace

QImage drawPgaPackage(const PgaLook& look, int canvasSize)
{
    QImage image = transparentCanvas(canvasSize, canvasSize);
    QPainter painter(&image);
    prepareSmoothPainting(painter);
    const double unit = canvasSize / 123.0;
    painter.scale(unit, unit);

    const QRectF board(9.5, 9.5, 104.0, 104.0);
    const double chamfer = 12.0;
    const QPainterPath outline = substrateOutline(board, chamfer);
    paintDropShadow(painter, outline, QPointF(1.5, 2.0));

    QLinearGradient sheen(board.topLeft(), board.bottomRight());
    sheen.setColorAt(0.0, look.substrate.lighter(118));
    sheen.setColorAt(1.0, look.substrate.darker(112));
    painter.setPen(QPen(look.substrate.darker(160), 1.0));
    painter.setBrush(sheen);
    painter.drawPath(outline);

    // A grid of at least 3 keeps grid / 2 at 1 or more, so the clamp on rings has valid bounds. A
    // grid of 15 gives pitch 90 / 15 = 6 and pin radius 1.8.
    const int grid = std::max(3, look.gridSize);
    const double inset = 7.0;
    const double pitch = (board.width() - 2 * inset) / grid;
    const double radius = std::max(0.9, pitch * 0.3);
    const int rings = std::clamp(look.rings, 1, grid / 2);
    for (int row = 0; row < grid; ++row) {
        for (int column = 0; column < grid; ++column) {
            // This is the pin's distance, in grid positions, from the nearest edge; only the outer
            // rings get pins.
            const int ring = std::min({row, column, grid - 1 - row, grid - 1 - column});
            if (ring >= rings)
                continue;
            // The corner by pin 1 carries no pin, like the keyed corner of a socket.
            if (row + column < 2)
                continue;
            const QPointF centre(board.left() + inset + pitch * (column + 0.5),
                                 board.top() + inset + pitch * (row + 0.5));
            paintPinHead(painter, centre, radius, look.pins);
        }
    }

    // The free area starts 0.4 pitch inside the innermost ring: grid 15 with 3 rings gives 7 + 18
    // + 2.4 = 27.4 per side, which leaves a 49.2-unit centre.
    const double freeStart = inset + pitch * rings + pitch * 0.4;
    const QRectF free = board.adjusted(freeStart, freeStart, -freeStart, -freeStart);
    if (free.width() > 6.0)
        paintCentre(painter, free, look.centre);
    return image;
}

}  // namespace vlt::artwork
