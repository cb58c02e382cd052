#include "ResearchOverlaps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <numeric>
#include <span>

#include "ResearchBoxGrid.h"

namespace vlt {

namespace {

struct RectKey {
    quint64 x, y, width, height;
    friend auto operator<=>(const RectKey&, const RectKey&) = default;
};

RectKey keyOf(const QRectF& rect)
{
    // +0.0 turns a negative zero into the positive one, so equal rectangles share a key.
    return {std::bit_cast<quint64>(rect.x() + 0.0), std::bit_cast<quint64>(rect.y() + 0.0),
            std::bit_cast<quint64>(rect.width() + 0.0), std::bit_cast<quint64>(rect.height() + 0.0)};
}

// Whether `rect` has some area between its edges as they are compared: far out, adding the
// width to the left edge can leave the right edge where it was.
bool hasArea(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height()) && rect.left() < rect.right() && rect.top() < rect.bottom();
}

// Boxes that share one rectangle.
struct Stack {
    const QRectF* place;           // the first member's, in the list of all
    std::span<const int> members;  // ascending
    bool wanted = false;

    const QRectF& rect() const { return *place; }
};

// One more than shown, since a box is not its own overlap.
constexpr int KEPT = OVERLAP_NAMES_SHOWN + 1;

// The earliest few boxes of a set, ascending.
struct Earliest {
    std::array<int, KEPT> boxes{};
    int kept = 0;

    // Takes `box` when it is among the earliest so far; false when not (nor is any later box).
    bool add(int box)
    {
        if (kept == KEPT && box >= boxes[KEPT - 1])
            return false;
        int at = kept == KEPT ? KEPT - 1 : kept++;
        for (; at > 0 && boxes[at - 1] > box; --at)
            boxes[at] = boxes[at - 1];
        boxes[at] = box;
        return true;
    }

    void addAll(const Earliest& other)
    {
        for (int k = 0; k < other.kept && add(other.boxes[k]); ++k) {
        }
    }

    static Earliest of(const Stack& stack)
    {
        Earliest earliest;
        for (std::size_t m = 0; m < stack.members.size() && m < std::size_t(KEPT); ++m)
            earliest.add(stack.members[m]);
        return earliest;
    }
};

// What overlaps a wanted stack's rectangle, the stack itself included: the earliest boxes and
// how many boxes in all.
using StackFound = std::function<void(const Stack& stack, const Earliest& earliest, qsizetype total)>;

// Looks around each wanted stack in a grid of the rectangles: for rectangles of any size.
void searchGrid(const QList<Stack>& stacks, const StackFound& found)
{
    QList<QRectF> stackRects;
    stackRects.reserve(stacks.size());
    for (const Stack& stack : stacks)
        stackRects.append(stack.rect());
    const ResearchBoxGrid grid(stackRects);

    for (const Stack& stack : stacks) {
        if (!stack.wanted)
            continue;
        Earliest earliest;
        qsizetype total = 0;
        grid.forEachIntersecting(stack.rect(), [&](int other) {
            const std::span<const int> members = stacks[other].members;
            total += qsizetype(members.size());
            for (std::size_t m = 0; m < members.size() && m < std::size_t(KEPT) && earliest.add(members[m]); ++m) {
            }
        });
        found(stack, earliest, total);
    }
}

// Sums of the boxes of the stacks at positions, by ranges of positions.
class BoxCounts {
public:
    explicit BoxCounts(qsizetype positions) : tree_(positions + 1, 0) {}

    void add(qsizetype position, qsizetype boxes)
    {
        for (qsizetype i = position + 1; i < tree_.size(); i += i & -i)
            tree_[i] += boxes;
    }
    // The boxes at positions from `begin` up to `end`.
    qsizetype sum(qsizetype begin, qsizetype end) const { return below(end) - below(begin); }

private:
    qsizetype below(qsizetype end) const
    {
        qsizetype total = 0;
        for (qsizetype i = end; i > 0; i -= i & -i)
            total += tree_[i];
        return total;
    }

    QList<qsizetype> tree_;
};

// The earliest boxes of the stacks at positions, by ranges of positions.
class EarliestTree {
public:
    explicit EarliestTree(qsizetype positions)
    {
        while (leaves_ < positions)
            leaves_ *= 2;
        nodes_.resize(2 * leaves_);
    }

    void set(qsizetype position, const Earliest& earliest)
    {
        qsizetype node = leaves_ + position;
        nodes_[node] = earliest;
        for (node /= 2; node > 0; node /= 2) {
            Earliest merged = nodes_[2 * node];
            merged.addAll(nodes_[2 * node + 1]);
            nodes_[node] = merged;
        }
    }

    // The earliest boxes at positions from `begin` up to `end`.
    Earliest earliest(qsizetype begin, qsizetype end) const
    {
        Earliest result;
        for (qsizetype low = begin + leaves_, high = end + leaves_; low < high; low /= 2, high /= 2) {
            if (low & 1)
                result.addAll(nodes_[low++]);
            if (high & 1)
                result.addAll(nodes_[--high]);
        }
        return result;
    }

private:
    qsizetype leaves_ = 1;
    QList<Earliest> nodes_;
};

// Whether every stack's rectangle has one width and one height.
bool sameSize(const QList<Stack>& stacks)
{
    const QRectF& first = stacks.front().rect();
    return std::all_of(stacks.cbegin(), stacks.cend(), [&first](const Stack& stack) {
        // Exactly: QSizeF's own comparison forgives small differences.
        return stack.rect().width() == first.width() && stack.rect().height() == first.height();
    });
}

// For rectangles of one size, however many crowd one place: the stacks in order of their tops,
// those whose rows meet the wanted one's kept as a window that only moves down, and among them
// those whose columns meet it found as a range of the stacks in order of their left edges
// (with one size, a right edge grows with its left edge, and a bottom with its top). Compares
// the same edges as the grid does.
void sweepSameSize(const QList<Stack>& stacks, const StackFound& found)
{
    const auto count = qsizetype(stacks.size());
    QList<int> byTop(count);
    std::iota(byTop.begin(), byTop.end(), 0);
    QList<int> byLeft = byTop;
    std::sort(byTop.begin(), byTop.end(),
              [&](int a, int b) { return stacks[a].rect().top() < stacks[b].rect().top(); });
    std::sort(byLeft.begin(), byLeft.end(),
              [&](int a, int b) { return stacks[a].rect().left() < stacks[b].rect().left(); });
    QList<qsizetype> leftPosition(count);
    for (qsizetype i = 0; i < count; ++i)
        leftPosition[byLeft[i]] = i;

    BoxCounts boxes(count);
    EarliestTree earliest(count);
    qsizetype firstMet = 0;  // in top order: above it, stacks whose bottom is above the wanted top
    qsizetype pastMet = 0;   // from it on, stacks whose top is below the wanted bottom
    for (const int wanted : byTop) {
        const QRectF& rect = stacks[wanted].rect();
        for (; pastMet < count && stacks[byTop[pastMet]].rect().top() < rect.bottom(); ++pastMet) {
            const int stack = byTop[pastMet];
            boxes.add(leftPosition[stack], qsizetype(stacks[stack].members.size()));
            earliest.set(leftPosition[stack], Earliest::of(stacks[stack]));
        }
        for (; firstMet < pastMet && !(stacks[byTop[firstMet]].rect().bottom() > rect.top()); ++firstMet) {
            const int stack = byTop[firstMet];
            boxes.add(leftPosition[stack], -qsizetype(stacks[stack].members.size()));
            earliest.set(leftPosition[stack], Earliest());
        }
        if (!stacks[wanted].wanted)
            continue;
        const auto leftOf = [&](int stack) { return stacks[stack].rect().left(); };
        const auto rightOf = [&](int stack) { return stacks[stack].rect().right(); };
        const qsizetype begin =
            std::partition_point(byLeft.cbegin(), byLeft.cend(), [&](int s) { return !(rightOf(s) > rect.left()); }) -
            byLeft.cbegin();
        const qsizetype end =
            std::partition_point(byLeft.cbegin(), byLeft.cend(), [&](int s) { return leftOf(s) < rect.right(); }) -
            byLeft.cbegin();
        found(stacks[wanted], earliest.earliest(begin, end), boxes.sum(begin, end));
    }
}

}  // namespace

QList<BoxOverlaps> findOverlaps(const QList<QRectF>& rects, const QList<bool>& wanted)
{
    QList<BoxOverlaps> result(rects.size());
    visitOverlaps(rects, wanted, [&result](int box, const BoxOverlaps& overlaps) { result[box] = overlaps; });
    return result;
}

void visitOverlaps(const QList<QRectF>& rects, const QList<bool>& wanted, const BoxOverlapsVisit& visit)
{
    // The boxes with some area, sorted by their rectangles and in each rectangle ascending: then
    // the boxes of one rectangle stand together, a stack.
    QList<int> members;
    members.reserve(rects.size());
    for (int i = 0; i < rects.size(); ++i) {
        if (hasArea(rects[i]))
            members.append(i);
    }
    std::sort(members.begin(), members.end(), [&rects](int a, int b) {
        const RectKey keyA = keyOf(rects[a]);
        const RectKey keyB = keyOf(rects[b]);
        return keyA != keyB ? keyA < keyB : a < b;
    });
    QList<Stack> stacks;
    for (qsizetype begin = 0; begin < members.size();) {
        const RectKey key = keyOf(rects[members[begin]]);
        bool isWanted = false;
        qsizetype end = begin;
        for (; end < members.size() && keyOf(rects[members[end]]) == key; ++end)
            isWanted = isWanted || wanted.value(members[end]);
        stacks.append({&rects[members[begin]],
                       std::span<const int>(members.constData() + begin, std::size_t(end - begin)), isWanted});
        begin = end;
    }
    if (stacks.isEmpty())
        return;

    const StackFound report = [&](const Stack& stack, const Earliest& earliest, qsizetype total) {
        for (const int box : stack.members) {
            if (!wanted.value(box))
                continue;
            BoxOverlaps overlaps;
            overlaps.count = total - 1;
            for (int k = 0; k < earliest.kept && overlaps.first.size() < OVERLAP_NAMES_SHOWN; ++k) {
                if (earliest.boxes[k] != box)
                    overlaps.first.append(earliest.boxes[k]);
            }
            visit(box, overlaps);
        }
    };
    if (sameSize(stacks))
        sweepSameSize(stacks, report);
    else
        searchGrid(stacks, report);
}

QString overlapLine(const QStringList& firstNames, qsizetype count)
{
    QString line = QStringLiteral("Overlaps: ") + firstNames.join(u", ");
    if (count > firstNames.size())
        line += QStringLiteral(" and %1 more").arg(count - firstNames.size());
    return line;
}

}  // namespace vlt
