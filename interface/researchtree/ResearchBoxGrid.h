#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <cmath>
#include <optional>

namespace vlt {

// Rectangles bucketed by position, so that finding those in a region or under a point looks at
// the neighbourhood only. Indices are positions in the list it was built from; rectangles that
// are not finite or have no area are left out.
class ResearchBoxGrid {
public:
    static constexpr qreal CELL = 102;

    ResearchBoxGrid() = default;
    explicit ResearchBoxGrid(const QList<QRectF>& rects);

    // Calls `visit(index)` once for each rectangle overlapping `region` with some area, in no
    // particular order.
    template <typename Visit>
    void forEachIntersecting(const QRectF& region, Visit&& visit) const;
    // Indices of the rectangles overlapping `region` with some area, ascending.
    QList<int> intersecting(const QRectF& region) const;
    // The last rectangle holding `point`: the one drawn on top.
    std::optional<int> topmostAt(QPointF point) const;

private:
    struct Edges {
        qreal left, top, right, bottom;
        bool overlaps(const Edges& other) const
        {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
    };
    struct CellRange {
        int left, top, right, bottom;
    };
    static bool usable(const QRectF& rect);
    static int cellIndex(qreal coordinate);
    static CellRange cellsOf(const Edges& edges);
    static quint64 key(int column, int row) { return (quint64(quint32(column)) << 32) | quint32(row); }

    QList<Edges> edges_;
    QHash<quint64, QList<int>> cells_;
};

template <typename Visit>
void ResearchBoxGrid::forEachIntersecting(const QRectF& region, Visit&& visit) const
{
    if (!usable(region))
        return;
    const Edges query{region.left(), region.top(), region.right(), region.bottom()};
    const CellRange cells = cellsOf(query);
    // A rectangle spanning several cells is met in each; it is taken in the first cell it
    // shares with the region only.
    const auto visitCell = [&](int column, int row, const QList<int>& indices) {
        for (const int i : indices) {
            const Edges& edges = edges_[i];
            if (!edges.overlaps(query))
                continue;
            const CellRange own = cellsOf(edges);
            if (column == std::max(own.left, cells.left) && row == std::max(own.top, cells.top))
                visit(i);
        }
    };
    const qint64 cellCount = qint64(cells.right - cells.left + 1) * (cells.bottom - cells.top + 1);
    if (cellCount > cells_.size()) {
        // A region wider than the occupied cells: walking those is cheaper.
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
            const int column = int(qint32(it.key() >> 32));
            const int row = int(qint32(it.key() & 0xffffffffu));
            if (column >= cells.left && column <= cells.right && row >= cells.top && row <= cells.bottom)
                visitCell(column, row, it.value());
        }
        return;
    }
    for (int column = cells.left; column <= cells.right; ++column) {
        for (int row = cells.top; row <= cells.bottom; ++row) {
            const auto it = cells_.constFind(key(column, row));
            if (it != cells_.cend())
                visitCell(column, row, *it);
        }
    }
}

}  // namespace vlt
