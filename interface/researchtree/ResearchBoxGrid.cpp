#include "ResearchBoxGrid.h"

#include <algorithm>

namespace vlt {

namespace {
// Cells far beyond any drawable position share the outermost cell.
constexpr double CELL_LIMIT = 1 << 24;
}  // namespace

bool ResearchBoxGrid::usable(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height()) && rect.width() > 0 && rect.height() > 0;
}

int ResearchBoxGrid::cellIndex(qreal coordinate)
{
    return static_cast<int>(std::clamp(std::floor(coordinate / CELL), -CELL_LIMIT, CELL_LIMIT));
}

ResearchBoxGrid::CellRange ResearchBoxGrid::cellsOf(const Edges& edges)
{
    return {cellIndex(edges.left), cellIndex(edges.top), cellIndex(edges.right), cellIndex(edges.bottom)};
}

ResearchBoxGrid::ResearchBoxGrid(const QList<QRectF>& rects)
{
    edges_.reserve(rects.size());
    cells_.reserve(rects.size());
    for (int i = 0; i < rects.size(); ++i) {
        const QRectF& rect = rects[i];
        if (!usable(rect)) {
            // Never in a cell, so never met.
            edges_.append({0, 0, 0, 0});
            continue;
        }
        edges_.append({rect.left(), rect.top(), rect.right(), rect.bottom()});
        const CellRange cells = cellsOf(edges_.last());
        for (int column = cells.left; column <= cells.right; ++column) {
            for (int row = cells.top; row <= cells.bottom; ++row)
                cells_[key(column, row)].append(i);
        }
    }
}

QList<int> ResearchBoxGrid::intersecting(const QRectF& region) const
{
    QList<int> found;
    forEachIntersecting(region, [&found](int i) { found.append(i); });
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<int> ResearchBoxGrid::topmostAt(QPointF point) const
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return std::nullopt;
    const auto it = cells_.constFind(key(cellIndex(point.x()), cellIndex(point.y())));
    if (it == cells_.cend())
        return std::nullopt;
    // Each cell lists its rectangles in drawing order.
    for (auto i = it->crbegin(); i != it->crend(); ++i) {
        const Edges& edges = edges_[*i];
        // Half-open, so that a point on the edge two boxes share belongs to one of them.
        if (point.x() >= edges.left && point.x() < edges.right && point.y() >= edges.top && point.y() < edges.bottom)
            return *i;
    }
    return std::nullopt;
}

}  // namespace vlt
