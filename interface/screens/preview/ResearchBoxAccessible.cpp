#include "ResearchBoxAccessible.h"

#include <QWindow>

#include "ResearchCanvas.h"

namespace vlt {

ResearchBoxAccessible::ResearchBoxAccessible(ResearchCanvas* canvas, int box) : canvas_(canvas), box_(box) {}

bool ResearchBoxAccessible::isValid() const
{
    return canvas_ && box_ >= 0 && box_ < canvas_->tree().boxes.size();
}

QWindow* ResearchBoxAccessible::window() const
{
    return canvas_ ? canvas_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ResearchBoxAccessible::parent() const
{
    return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
}

QString ResearchBoxAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: {
        const ResearchBox& box = canvas_->tree().boxes[box_];
        if (!box.isMod)
            return box.name;
        return box.name + (box.overlapsOthers() ? QStringLiteral(", this mod's entry, overlapping others")
                                                : QStringLiteral(", this mod's entry"));
    }
    case QAccessible::Description: return researchBoxTooltip(canvas_->tree(), box_);
    default: return {};
    }
}

QRect ResearchBoxAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect box = canvas_->tree().boxes[box_].rect.toAlignedRect();
    return QRect(canvas_->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::Role ResearchBoxAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State ResearchBoxAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // Scrolled out of sight, or lying before the area's start.
    const QRect box = canvas_->tree().boxes[box_].rect.toAlignedRect();
    const QRect shown = canvas_->visibleRegion().boundingRect();
    state.offscreen = !shown.intersects(box);
    state.invisible = !canvas_->isVisible() || state.offscreen;
    state.readOnly = true;
    state.focusable = true;
    state.focused = canvas_->hasFocus() && canvas_->currentBox() == box_;
    return state;
}

}  // namespace vlt
