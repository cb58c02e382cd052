/*
 * Draws a dual in-line package on a 123-unit square scaled to the canvas. Leads go down first,
 * then the shadow and epoxy body, then the pin-1 notch, dimple and marking. Body length grows
 * linearly with pins per side, and the pin pitch and lead widths follow from that length, so
 * larger packages get both a longer body and a finer comb.
 */
#include "DipArtwork.h"

#include "ArtworkPaint.h"

#include <QPainter>

#include <algorithm>

namespace vlt::artwork {

QImage drawDipPackage(int pinCount, int canvasSize)
{
    QImage image = transparentCanvas(canvasSize, canvasSize);
    QPainter painter(&image);
    prepareSmoothPainting(painter);
    const double unit = canvasSize / 123.0;
    painter.scale(unit, unit);

    // Laid out on a 123-unit square. The smallest package (7 pins a side) is 62 units
    // long, the largest (28 a side) 110, so both size and pin density tell them apart.
    const int pinsPerSide = std::max(1, pinCount / 2);
    // For 14 pins, 7 a side gives 62 units; 40 pins gives 62 + 13·48/21 ≈ 91.7; 56 pins gives 110.
    // The clamp holds other counts to 62–110, while the loop below still draws pinsPerSide leads.
    // An odd pin count loses one pin to integer division. The earlier max(1, …) keeps pitch from
    // dividing by zero.
    const double length = 62.0 + (std::clamp(pinsPerSide, 7, 28) - 7) * 48.0 / 21.0;
    const double height = pinCount >= 40 ? 46.0 : 36.0;
    const double pinReach = 12.0;
    const QRectF body((123.0 - length) / 2, (123.0 - height) / 2, length, height);

    // There is a 2-unit margin at each end. DIP14 has a pitch of 58/7 ≈ 8.29, a shoulder 4.56 wide
    // and a tip 2.65 wide; the 1.4 and 1.0 floors only apply for very dense packages.
    const double pitch = (length - 4.0) / pinsPerSide;
    const double shoulderWidth = std::max(1.4, pitch * 0.55);
    const double tipWidth = std::max(1.0, pitch * 0.32);
    for (int i = 0; i < pinsPerSide; ++i) {
        const double centre = body.left() + 2.0 + pitch * (i + 0.5);
        for (int side = 0; side < 2; ++side) {
            const double edge = side == 0 ? body.top() : body.bottom();
            const double outward = side == 0 ? -1.0 : 1.0;
            // The wide shoulder takes the first 45% of the 12-unit reach and the narrow tip runs
            // to the end. min/max order the corners so the top-side rect, which runs upward, still
            // gets a positive height.
            const double shoulderEnd = edge + outward * pinReach * 0.45;
            const double tipEnd = edge + outward * pinReach;
            paintPlatedRect(painter,
                            QRectF(QPointF(centre - shoulderWidth / 2, std::min(edge, shoulderEnd)),
                                   QPointF(centre + shoulderWidth / 2, std::max(edge, shoulderEnd))),
                            Plating::Silver, Qt::Horizontal);
            paintPlatedRect(painter,
                            QRectF(QPointF(centre - tipWidth / 2, std::min(shoulderEnd, tipEnd)),
                                   QPointF(centre + tipWidth / 2, std::max(shoulderEnd, tipEnd))),
                            Plating::Silver, Qt::Horizontal);
        }
    }

    QPainterPath outline;
    outline.addRoundedRect(body, 2.0, 2.0);
    paintDropShadow(painter, outline, QPointF(1.5, 2.0));
    paintEpoxyBody(painter, outline);

    // The notch at the pin-1 end and the dimple beside pin 1.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x10, 0x10));
    const double notch = height * 0.16;
    // Qt pie angles are in sixteenths of a degree. Sweeping 180° from −90° gives the right half of
    // a disc centred on the body's left edge, so the notch shows as a dark half-circle inside that
    // end.
    painter.drawPie(QRectF(body.left() - notch, body.center().y() - notch, notch * 2, notch * 2), -90 * 16, 180 * 16);
    painter.setBrush(QColor(0x18, 0x18, 0x18));
    painter.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 0.8));
    painter.drawEllipse(QPointF(body.left() + 7.0, body.bottom() - 7.0), 2.6, 2.6);

    paintPrintedMarking(
        painter, QRectF(body.left() + length * 0.3, body.center().y() - height * 0.22, length * 0.45, height * 0.36));
    return image;
}

}  // namespace vlt::artwork
