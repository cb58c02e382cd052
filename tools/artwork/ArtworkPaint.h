#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace vlt::artwork {

// The metals that leads, pins and pads are plated with.
enum class Plating { Silver, Gold };

// A fully transparent ARGB canvas of the given size.
QImage transparentCanvas(int width, int height);

// A painter set up for smooth shapes on the canvas.
void prepareSmoothPainting(QPainter& painter);

// A soft drop shadow of a shape, so the part stands off light backgrounds.
void paintDropShadow(QPainter& painter, const QPainterPath& shape, QPointF offset);

// A rectangular lead or pad with a metallic sheen running along `sheenDirection`.
void paintPlatedRect(QPainter& painter, const QRectF& rect, Plating plating, Qt::Orientation sheenDirection);

// A round pin end seen head-on: a plated disc with a highlight.
void paintPinHead(QPainter& painter, QPointF centre, double radius, Plating plating);

// A moulded plastic body: dark epoxy with a faint top light.
void paintEpoxyBody(QPainter& painter, const QPainterPath& body);

// Two short light lines standing in for the maker's printed marking.
void paintPrintedMarking(QPainter& painter, const QRectF& area);

// A small surface-mount capacitor: a tan block with plated ends.
void paintCapacitor(QPainter& painter, const QRectF& rect);

// A bare silicon die: dark blue-grey with a faint circuit grid and a bright edge.
void paintDie(QPainter& painter, const QRectF& rect);

}  // namespace vlt::artwork
