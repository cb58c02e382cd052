#include "ResearchOverlaps.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "ResearchBoxGrid.h"

namespace vlt {

namespace {

struct RectKey {
    quint64 x, y, width, height;
    friend bool operator==(const RectKey&, const RectKey&) = default;
};

size_t qHash(const RectKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.x, key.y, key.width, key.height);
}

RectKey keyOf(const QRectF& rect)
{
    // +0.0 turns a negative zero into the positive one, so equal rectangles share a key.
    return {std::bit_cast<quint64>(rect.x() + 0.0), std::bit_cast<quint64>(rect.y() + 0.0),
            std::bit_cast<quint64>(rect.width() + 0.0), std::bit_cast<quint64>(rect.height() + 0.0)};
}

bool isFinite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

// Boxes that share one rectangle.
struct Stack {
    QRectF rect;
    QList<int> members;  // ascending
    bool wanted = false;
};

}  // namespace

QList<BoxOverlaps> findOverlaps(const QList<QRectF>& rects, const QList<bool>& wanted)
{
    QList<BoxOverlaps> result(rects.size());
    visitOverlaps(rects, wanted, [&result](int box, const BoxOverlaps& overlaps) { result[box] = overlaps; });
    return result;
}

void visitOverlaps(const QList<QRectF>& rects, const QList<bool>& wanted, const BoxOverlapsVisit& visit)
{
    QList<Stack> stacks;
    QHash<RectKey, int> stackOf;
    for (int i = 0; i < rects.size(); ++i) {
        if (!isFinite(rects[i]) || rects[i].isEmpty())
            continue;
        const RectKey key = keyOf(rects[i]);
        auto it = stackOf.constFind(key);
        if (it == stackOf.cend()) {
            it = stackOf.insert(key, int(stacks.size()));
            stacks.append({rects[i], {}, false});
        }
        Stack& stack = stacks[*it];
        stack.members.append(i);
        stack.wanted = stack.wanted || wanted.value(i);
    }

    QList<QRectF> stackRects;
    stackRects.reserve(stacks.size());
    for (const Stack& stack : stacks)
        stackRects.append(stack.rect);
    const ResearchBoxGrid grid(stackRects);

    for (const Stack& stack : stacks) {
        if (!stack.wanted)
            continue;
        // Everything overlapping the stack's rectangle, the stack itself included, and the
        // earliest few boxes among them: one more than shown, since a box is not its own overlap.
        constexpr int KEPT = OVERLAP_NAMES_SHOWN + 1;
        std::array<int, KEPT> earliest;
        int kept = 0;
        qsizetype total = 0;
        grid.forEachIntersecting(stack.rect, [&](int other) {
            const QList<int>& members = stacks[other].members;
            total += members.size();
            for (qsizetype m = 0; m < members.size() && m < KEPT; ++m) {
                const int box = members[m];
                if (kept == KEPT && box >= earliest[KEPT - 1])
                    break;  // the members ascend: none further is earlier
                int at = kept == KEPT ? KEPT - 1 : kept++;
                for (; at > 0 && earliest[at - 1] > box; --at)
                    earliest[at] = earliest[at - 1];
                earliest[at] = box;
            }
        });
        for (const int box : stack.members) {
            if (!wanted.value(box))
                continue;
            BoxOverlaps overlaps;
            overlaps.count = total - 1;
            for (int k = 0; k < kept && overlaps.first.size() < OVERLAP_NAMES_SHOWN; ++k) {
                if (earliest[k] != box)
                    overlaps.first.append(earliest[k]);
            }
            visit(box, overlaps);
        }
    }
}

QString overlapLine(const QStringList& firstNames, qsizetype count)
{
    QString line = QStringLiteral("Overlaps: ") + firstNames.join(u", ");
    if (count > firstNames.size())
        line += QStringLiteral(" and %1 more").arg(count - firstNames.size());
    return line;
}

}  // namespace vlt
