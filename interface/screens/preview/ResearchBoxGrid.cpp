/*
 * A uniform grid over the given rectangles. The constructor files each rectangle's index under
 * every CELL-sized square its bounds touch, and queries look only at the squares they cover.
 * intersecting tests each candidate against the region and returns them sorted without duplicates.
 * topmostAt looks only in the square under the point.
 */
#include "ResearchBoxGrid.h"

#include <algorithm>
#include <cmath>

namespace vlt {

namespace {

// Cells far beyond any drawable position share the outermost cell.
constexpr double kCellLimit = 1 << 24;

int cellIndex(qreal coordinate)
{
    // Floor, not truncation, so negative coordinates get cells of their own: -1 goes to cell -1,
    // 250 to cell 2. The clamp keeps huge values inside int before the cast.
    return static_cast<int>(std::clamp(std::floor(coordinate / ResearchBoxGrid::CELL), -kCellLimit, kCellLimit));
}

bool isFinite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
           && std::isfinite(rect.height());
}

}  // namespace

ResearchBoxGrid::ResearchBoxGrid(const QList<QRectF>& rects) : rects_(rects)
{
    for (int i = 0; i < rects_.size(); ++i) {
        const QRectF& rect = rects_[i];
        // Never filed, so no query can return such a rectangle.
        if (!isFinite(rect) || rect.isEmpty())
            continue;
        const CellRange cells = cellsOf(rect);
        for (int column = cells.left; column <= cells.right; ++column) {
            for (int row = cells.top; row <= cells.bottom; ++row)
                cells_[key(column, row)].append(i);
        }
    }
}

ResearchBoxGrid::CellRange ResearchBoxGrid::cellsOf(const QRectF& rect)
{
    return {cellIndex(rect.left()), cellIndex(rect.top()), cellIndex(rect.right()), cellIndex(rect.bottom())};
}

quint64 ResearchBoxGrid::key(int column, int row)
{
    // Column in the high 32 bits, row in the low; the unsigned casts stop a negative row from
    // spreading its sign over the column, e.g. column 1, row -1 gives 0x00000001FFFFFFFF.
    return (quint64(quint32(column)) << 32) | quint32(row);
}

QList<int> ResearchBoxGrid::intersecting(const QRectF& region) const
{
    QList<int> found;
    if (!isFinite(region) || region.isEmpty())
        return found;
    const auto collect = [&](const QList<int>& indices) {
        for (const int i : indices) {
            if (rects_[i].intersects(region))
                found.append(i);
        }
    };
    const CellRange cells = cellsOf(region);
    // qint64 keeps the product of two spans of up to 2^25 cells each from overflowing.
    const qint64 cellCount = qint64(cells.right - cells.left + 1) * (cells.bottom - cells.top + 1);
    if (cellCount > cells_.size()) {
        // A region wider than the occupied cells: walking those is cheaper.
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
            // Undoes key(): the qint32 casts bring negative indices back.
            const int column = int(qint32(it.key() >> 32));
            const int row = int(qint32(it.key() & 0xffffffffu));
            if (column >= cells.left && column <= cells.right && row >= cells.top && row <= cells.bottom)
                collect(it.value());
        }
    } else {
        for (int column = cells.left; column <= cells.right; ++column) {
            for (int row = cells.top; row <= cells.bottom; ++row) {
                const auto it = cells_.constFind(key(column, row));
                if (it != cells_.cend())
                    collect(*it);
            }
        }
    }
    // A rectangle spanning several cells was met once in each.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::optional<int> ResearchBoxGrid::topmostAt(QPointF point) const
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return std::nullopt;
    const auto it = cells_.constFind(key(cellIndex(point.x()), cellIndex(point.y())));
    if (it == cells_.cend())
        return std::nullopt;
    // Each cell's list is in ascending order, since the constructor files rectangles in order, so
    // walking it backwards meets the rectangle drawn last first.
    for (auto i = it->crbegin(); i != it->crend(); ++i) {
        const QRectF& rect = rects_[*i];
        // Half-open, so that a point on the edge two boxes share belongs to one of them.
        if (point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
            && point.y() < rect.bottom())
            return *i;
    }
    return std::nullopt;
}

}  // namespace vlt
