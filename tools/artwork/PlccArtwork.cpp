#include "PlccArtwork.h"

#include "ArtworkPaint.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace vlt::artwork {

QImage drawPlccPackage(int pinCount, int canvasSize)
{
    QImage image = transparentCanvas(canvasSize, canvasSize);
    QPainter painter(&image);
    prepareSmoothPainting(painter);
    const double unit = canvasSize / 123.0;
    painter.scale(unit, unit);

    // 6 leads a side gives a 64-unit body, 16 a side 98 units.
    const int leadsPerSide = std::max(1, pinCount / 4);
    const double size = 64.0 + (std::clamp(leadsPerSide, 6, 16) - 6) * 3.4;
    const double leadReach = 8.0;
    const QRectF body((123.0 - size) / 2, (123.0 - size) / 2, size, size);
    const double margin = size * 0.13;
    const double pitch = (size - 2 * margin) / leadsPerSide;
    const double leadWidth = std::max(1.6, pitch * 0.56);

    // The leads of one side, drawn four times turned about the centre.
    for (int side = 0; side < 4; ++side) {
        painter.save();
        painter.translate(61.5, 61.5);
        painter.rotate(90.0 * side);
        painter.translate(-61.5, -61.5);
        for (int i = 0; i < leadsPerSide; ++i) {
            const double centre = body.left() + margin + pitch * (i + 0.5);
            paintPlatedRect(painter, QRectF(centre - leadWidth / 2, body.top() - leadReach, leadWidth, leadReach + 2.0),
                            Plating::Silver, Qt::Horizontal);
        }
        painter.restore();
    }

    const double chamfer = size * 0.12;
    QPainterPath outline;
    outline.moveTo(body.left() + chamfer, body.top());
    outline.lineTo(body.topRight());
    outline.lineTo(body.bottomRight());
    outline.lineTo(body.bottomLeft());
    outline.lineTo(body.left(), body.top() + chamfer);
    outline.closeSubpath();
    paintDropShadow(painter, outline, QPointF(1.5, 2.0));
    paintEpoxyBody(painter, outline);

    // The raised top of the moulding, a little lighter and set in from the edge.
    const QRectF top = body.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.9));
    painter.setBrush(QColor(0x2c, 0x2c, 0x2c));
    painter.drawRect(top);

    // The pin-1 dimple at the middle of the top side.
    painter.setBrush(QColor(0x16, 0x16, 0x16));
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    painter.drawEllipse(QPointF(body.center().x(), top.top() + size * 0.1), size * 0.045, size * 0.045);

    paintPrintedMarking(painter, QRectF(top.left() + top.width() * 0.2, top.center().y() - size * 0.08,
                                        top.width() * 0.6, size * 0.22));
    return image;
}

}  // namespace vlt::artwork
