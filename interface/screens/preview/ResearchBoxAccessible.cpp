/*
 * Supplies the callbacks through which a painted research box answers screen readers. Each of them
 * looks the box up by its index in the owning canvas's current tree, so the answers follow
 * whatever picture the canvas shows now.
 */
#include "ResearchBoxAccessible.h"

#include "ResearchCanvas.h"

namespace vlt {

namespace {

const ResearchBox& boxOf(const ResearchBoxAccessible& box)
{
    return box.owner()->tree().boxes[box.box()];
}

QString boxText(const ResearchBoxAccessible& box, QAccessible::Text t)
{
    switch (t) {
    case QAccessible::Name: {
        const ResearchBox& drawn = boxOf(box);
        if (!drawn.isMod)
            return drawn.name;
        return drawn.name + (drawn.overlapsOthers() ? QStringLiteral(", this mod's entry, overlapping others")
                                                    : QStringLiteral(", this mod's entry"));
    }
    case QAccessible::Description: return researchBoxTooltip(box.owner()->tree(), box.box());
    default: return {};
    }
}

// Screen readers work in screen coordinates: the box's rectangle, rounded outward to whole pixels,
// moves from canvas to global position.
QRect boxRect(const ResearchBoxAccessible& box)
{
    const QRect drawn = boxOf(box).rect.toAlignedRect();
    return QRect(box.owner()->mapToGlobal(drawn.topLeft()), drawn.size());
}

void addBoxState(const ResearchBoxAccessible& box, QAccessible::State& state)
{
    // Scrolled out of sight, or lying before the area's start.
    const ResearchCanvas* canvas = box.owner();
    // The part of the canvas not scrolled away or clipped; a box outside it counts as offscreen,
    // and so also as invisible.
    const QRect shown = canvas->visibleRegion().boundingRect();
    state.offscreen = !shown.intersects(boxOf(box).rect.toAlignedRect());
    state.invisible = !canvas->isVisible() || state.offscreen;
    state.readOnly = true;
    state.focusable = true;
    // Only the current box of a focused canvas is focused, the same box the canvas rings.
    state.focused = canvas->hasFocus() && canvas->currentBox() == box.box();
}

bool holdsBox(const ResearchBoxAccessible& box)
{
    // An index made for an earlier picture may lie beyond the boxes of a newer, shorter one.
    return box.box() >= 0 && box.box() < box.owner()->tree().boxes.size();
}

// Read only: nothing to press.
const PaintedItemKind<ResearchBoxAccessible> BOX{QAccessible::ListItem, holdsBox, boxText, boxRect, addBoxState};

}  // namespace

ResearchBoxAccessible::ResearchBoxAccessible(ResearchCanvas* canvas, int box)
    : OwnedPaintedItemAccessible(canvas, BOX), box_(box)
{
}

}  // namespace vlt
