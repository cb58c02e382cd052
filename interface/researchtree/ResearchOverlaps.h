#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

namespace vlt {

// The boxes one box overlaps: the first few in drawing order, and how many in all.
struct BoxOverlaps {
    QList<int> first;  // at most OVERLAP_NAMES_SHOWN indices, ascending
    qsizetype count = 0;
};

inline constexpr int OVERLAP_NAMES_SHOWN = 3;

// For every box flagged in `wanted`, the other boxes whose rectangles share some area with its
// own (empty for the boxes not wanted). Boxes are grouped by identical rectangles and the groups
// bucketed by position, so a stack of entries at one place costs no more than one entry there.
QList<BoxOverlaps> findOverlaps(const QList<QRectF>& rects, const QList<bool>& wanted);

// The same, handed to `visit(box, overlaps)` for every box flagged in `wanted` that has a finite
// rectangle with some area, in no particular order; `overlaps` is valid only during the call.
using BoxOverlapsVisit = std::function<void(int box, const BoxOverlaps& overlaps)>;
void visitOverlaps(const QList<QRectF>& rects, const QList<bool>& wanted, const BoxOverlapsVisit& visit);

// The tooltip line naming what a box overlaps: "Overlaps: A, B, C and 2 more".
QString overlapLine(const QStringList& firstNames, qsizetype count);

}  // namespace vlt
