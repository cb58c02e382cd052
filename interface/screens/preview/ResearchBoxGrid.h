#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace vlt {

// Rectangles bucketed by position, so that finding those in a region or under a point looks at
// the neighbourhood only. Indices are positions in the list it was built from; rectangles that
// are not finite are left out.
class ResearchBoxGrid {
public:
    static constexpr qreal CELL = 102;

    ResearchBoxGrid() = default;
    explicit ResearchBoxGrid(const QList<QRectF>& rects);

    // Indices of the rectangles overlapping `region` with some area, ascending.
    QList<int> intersecting(const QRectF& region) const;
    // The last rectangle holding `point`: the one drawn on top.
    std::optional<int> topmostAt(QPointF point) const;

private:
    struct CellRange {
        int left, top, right, bottom;
    };
    static CellRange cellsOf(const QRectF& rect);
    static quint64 key(int column, int row);

    QList<QRectF> rects_;
    QHash<quint64, QList<int>> cells_;
};

}  // namespace vlt
