/*
 * Shared painting helpers for the artwork painters, each drawing one element in the units of a
 * painter that the caller has already scaled. Every helper that draws wraps its work in
 * save/restore, so its pen and brush changes do not leak back to the caller. prepareSmoothPainting
 * is the exception: it sets hints on purpose and leaves them set. Plated leads and pin heads take
 * their colours from the same three-shade table, so gold and silver look alike across part types.
 */
#include "ArtworkPaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace vlt::artwork {

namespace {

// Three gradient stops for plated metal: a highlight, a body tone and a shadow tone that also
// seeds outline colours.
struct PlatingShades {
    QColor light;
    QColor mid;
    QColor dark;
};

// Any plating other than Gold falls through to the silver greys.
PlatingShades shadesOf(Plating plating)
{
    if (plating == Plating::Gold)
        return {QColor(0xff, 0xe8, 0x9c), QColor(0xe0, 0xb0, 0x3a), QColor(0x9c, 0x6f, 0x12)};
    return {QColor(0xf0, 0xf0, 0xf0), QColor(0xae, 0xae, 0xae), QColor(0x66, 0x66, 0x66)};
}

}  // namespace

QImage transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A fresh QImage's pixels are undefined, so the fill gives every caller a fully clear start.
    image.fill(Qt::transparent);
    return image;
}

void prepareSmoothPainting(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void paintDropShadow(QPainter& painter, const QPainterPath& shape, QPointF offset)
{
    painter.save();
    painter.setBrush(QColor(0, 0, 0, 22));
    // A few widening outlines at the same faint strength pile up into a soft edge.
    for (int ring = 3; ring >= 1; --ring) {
        // Pen widths are 4.8, 3.2 and 1.6, reaching 2.4, 1.6 and 0.8 units outside the shape. A
        // point 2 units out gets only the widest ring's alpha of 22, while a point 0.5 out gets
        // all three stacked. The brush also fills the shape three times, darkening the inside.
        painter.setPen(QPen(QColor(0, 0, 0, 22), ring * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(shape.translated(offset));
    }
    painter.restore();
}

void paintPlatedRect(QPainter& painter, const QRectF& rect, Plating plating, Qt::Orientation sheenDirection)
{
    const PlatingShades shades = shadesOf(plating);
    // The gradient varies along one axis only. Horizontal shades across a vertical lead's width,
    // giving a lengthwise stripe.
    QLinearGradient sheen = sheenDirection == Qt::Horizontal ? QLinearGradient(rect.left(), 0, rect.right(), 0)
                                                             : QLinearGradient(0, rect.top(), 0, rect.bottom());
    sheen.setColorAt(0.0, shades.mid);
    // The highlight sits at 35%, off centre toward the start, so the lead reads as rounded and lit
    // from one side.
    sheen.setColorAt(0.35, shades.light);
    sheen.setColorAt(1.0, shades.dark);
    painter.save();
    // The outline is 30% of the shorter side, capped at 1 unit. A 2-unit-wide lead gets 0.6, and
    // any rect whose short side is at least about 3.34 gets 1.0, so thin leads are not swallowed
    // by their border.
    painter.setPen(QPen(shades.dark.darker(160), std::min(1.0, std::min(rect.width(), rect.height()) * 0.3)));
    painter.setBrush(sheen);
    painter.drawRect(rect);
    painter.restore();
}

void paintPinHead(QPainter& painter, QPointF centre, double radius, Plating plating)
{
    const PlatingShades shades = shadesOf(plating);
    // The gradient centre is moved up-left by 0.35 radius and its radius is 1.4 times the disc's.
    // The bright spot therefore sits upper-left, and the far rim, about 1.35 radii away, reaches
    // nearly the dark stop.
    QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    shine.setColorAt(0.0, shades.light);
    shine.setColorAt(0.5, shades.mid);
    shine.setColorAt(1.0, shades.dark);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // The shadow disc is moved down-right by 0.3 radius and drawn first, so the pin covers all of
    // it except a dark crescent.
    painter.drawEllipse(centre + QPointF(radius * 0.3, radius * 0.3), radius, radius);
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void paintEpoxyBody(QPainter& painter, const QPainterPath& body)
{
    const QRectF bounds = body.boundingRect();
    // The gradient runs corner to corner over the path's bounding box, so it fits any outline
    // shape passed in.
    QLinearGradient light(bounds.topLeft(), bounds.bottomRight());
    light.setColorAt(0.0, QColor(0x4a, 0x4a, 0x4a));
    light.setColorAt(0.45, QColor(0x30, 0x30, 0x30));
    light.setColorAt(1.0, QColor(0x1c, 0x1c, 0x1c));
    painter.save();
    painter.setPen(QPen(QColor(0x12, 0x12, 0x12), 1.0));
    painter.setBrush(light);
    painter.drawPath(body);
    painter.restore();
}

void paintPrintedMarking(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc8, 0xc8, 0xc8, 150));
    // Each bar is 22% of the area's height, but never under 1.2 units. A radius of half that
    // height gives round ends. The bars sit at 12% and 62% down, and the second is only 62% as
    // long.
    const double lineHeight = std::max(1.2, area.height() * 0.22);
    const double radius = lineHeight / 2;
    painter.drawRoundedRect(QRectF(area.left(), area.top() + area.height() * 0.12, area.width(), lineHeight), radius,
                            radius);
    painter.drawRoundedRect(QRectF(area.left(), area.top() + area.height() * 0.62, area.width() * 0.62, lineHeight),
                            radius, radius);
    painter.restore();
}

void paintCapacitor(QPainter& painter, const QRectF& rect)
{
    // A square counts as lying across. Each plated end is a quarter of the long side, so the
    // middle half stays tan.
    const bool across = rect.width() >= rect.height();
    const double endLength = (across ? rect.width() : rect.height()) * 0.25;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb0, 0x8d, 0x5c));
    painter.drawRect(rect);
    const QRectF first = across ? QRectF(rect.left(), rect.top(), endLength, rect.height())
                                : QRectF(rect.left(), rect.top(), rect.width(), endLength);
    const QRectF second = across ? QRectF(rect.right() - endLength, rect.top(), endLength, rect.height())
                                 : QRectF(rect.left(), rect.bottom() - endLength, rect.width(), endLength);
    painter.setBrush(QColor(0xd6, 0xd6, 0xd6));
    painter.drawRect(first);
    painter.drawRect(second);
    painter.restore();
}

void paintDie(QPainter& painter, const QRectF& rect)
{
    QLinearGradient sheen(rect.topLeft(), rect.bottomRight());
    sheen.setColorAt(0.0, QColor(0x6b, 0x7f, 0x99));
    sheen.setColorAt(0.4, QColor(0x3b, 0x4a, 0x60));
    sheen.setColorAt(1.0, QColor(0x22, 0x2b, 0x3a));
    painter.save();
    painter.setPen(QPen(QColor(0x15, 0x1a, 0x22), 1.0));
    painter.setBrush(sheen);
    painter.drawRect(rect);

    // Functional blocks: a few lighter rectangles in a loose grid.
    painter.setPen(Qt::NoPen);
    // A 4×4 grid; each block is inset by 15% of the smaller cell dimension on every side.
    const double cellWidth = rect.width() / 4;
    const double cellHeight = rect.height() / 4;
    const double gap = std::min(cellWidth, cellHeight) * 0.15;
    const QColor blocks[] = {QColor(0x8f, 0xa6, 0xc4, 90), QColor(0xb3, 0x9d, 0xdb, 70), QColor(0x80, 0xcb, 0xc4, 70)};
    int shade = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // This skips row 0 column 1, row 1 column 2, row 2 column 3 and row 3 column 0, one
            // per row. That leaves 12 blocks, and the three colours are each used four times in
            // drawing order.
            if ((row * 3 + column) % 4 == 1)
                continue;  // leave some cells bare so the die does not read as a plain grid
            painter.setBrush(blocks[shade++ % 3]);
            painter.drawRect(QRectF(rect.left() + column * cellWidth + gap, rect.top() + row * cellHeight + gap,
                                    cellWidth - 2 * gap, cellHeight - 2 * gap));
        }
    }
    // A bright bevel along the top and left edges.
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    // The half-unit inset keeps the 1-unit bevel lines inside the rectangle instead of straddling
    // its edge.
    painter.drawLine(rect.topLeft() + QPointF(0.5, 0.5), rect.topRight() + QPointF(-0.5, 0.5));
    painter.drawLine(rect.topLeft() + QPointF(0.5, 0.5), rect.bottomLeft() + QPointF(0.5, -0.5));
    painter.restore();
}

}  // namespace vlt::artwork
