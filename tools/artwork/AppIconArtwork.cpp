/*
 * Paints the program icon at any pixel size by scaling a 32-unit drawing. The drawing is a blue
 * gradient tile, sixteen light pins around a square epoxy body from the shared helpers, and a
 * stroked "V". The opaque ground covers the full square; the transparent one rounds the tile's
 * corners.
 */
#include "AppIconArtwork.h"

#include "ArtworkPaint.h"

#include <QLinearGradient>
#include <QPainter>

namespace vlt::artwork {

QImage drawAppIcon(int size, IconGround ground)
{
    const bool opaque = ground == IconGround::Opaque;
    // A new QImage starts with undefined pixels, so the RGB32 canvas, which has no alpha, gets a
    // solid fill first.
    QImage image = opaque ? QImage(size, size, QImage::Format_RGB32) : transparentCanvas(size, size);
    if (opaque)
        image.fill(QColor(0x21, 0x96, 0xf3));
    QPainter painter(&image);
    prepareSmoothPainting(painter);
    // All later coordinates are in 32-unit space, so at size 128 one unit is 4 pixels.
    const double unit = size / 32.0;
    painter.scale(unit, unit);

    QLinearGradient sky(0, 0, 0, 32);
    sky.setColorAt(0.0, QColor(0x42, 0xa5, 0xf5));
    sky.setColorAt(1.0, QColor(0x19, 0x76, 0xd2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    if (opaque)
        painter.drawRect(QRectF(0, 0, 32, 32));
    else
        painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6.5, 6.5);

    // Four pins a side around a square body.
    const QRectF body(8, 8, 16, 16);
    // Whole units, so the 32-pixel icon stays crisp.
    for (int i = 0; i < 4; ++i) {
        // Pins start at 9, 13, 17 and 21 and are 2 units wide, leaving a 1-unit margin at each end
        // of the 8–24 body side. The square body lets one offset serve all four sides.
        const double along = body.left() + 1.0 + i * 4.0;
        painter.setBrush(QColor(0xe3, 0xe3, 0xe3));
        painter.drawRect(QRectF(along, body.top() - 3.0, 2.0, 3.0));
        painter.drawRect(QRectF(along, body.bottom(), 2.0, 3.0));
        painter.drawRect(QRectF(body.left() - 3.0, along, 3.0, 2.0));
        painter.drawRect(QRectF(body.right(), along, 3.0, 2.0));
    }
    QPainterPath outline;
    outline.addRoundedRect(body, 1.5, 1.5);
    paintEpoxyBody(painter, outline);

    // A bold "V" drawn as a path, so the icon needs no font.
    QPainterPath letter;
    letter.moveTo(11.2, 11.5);
    letter.lineTo(16.0, 21.0);
    letter.lineTo(20.8, 11.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x90, 0xca, 0xf9), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letter);
    return image;
}

}  // namespace vlt::artwork
