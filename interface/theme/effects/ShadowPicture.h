#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace vlt {

// How a panel's box casts its shadow: moved by `offset`, blurred over `blurRadius`, in `color`,
// with corners rounded by `cornerRadius` (the panel's own).
struct ShadowLook {
    QPointF offset;
    qreal blurRadius = 0;
    QColor color;
    qreal cornerRadius = 0;
};

// Where the shadow of a panel of `panelSize` reaches, in the panel's own coordinates: the
// panel's box and the blurred, offset box around it.
QRect shadowReach(QSize panelSize, const ShadowLook& look);

// The shadow of a panel of `panelSize`, covering shadowReach() at `ratio` device pixels per
// pixel, drawn only outside the panel's rounded box (a translucent panel shows what lies
// behind it, not its own shadow).
QImage shadowPicture(QSize panelSize, const ShadowLook& look, qreal ratio);

// Away from the corners a shadow is the same all along each edge: a panel at least this wide
// and high (2 k + 1) has its shadow made from one the size of this, stretched at its middle
// row and column.
int shadowModelSide(const ShadowLook& look);

}  // namespace vlt
