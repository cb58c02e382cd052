#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "PaintedItemAccessible.h"

namespace vlt {

class ResearchCanvas;

// One box of the research tree, for screen readers: the entry's name (for the mod's own, saying
// so and whether it overlaps others), and the lines its tooltip shows (costs, position, unlock
// conditions, overlaps) as its description. It has the focus while it is the canvas's current box.
class ResearchBoxAccessible : public PaintedItemAccessible {
public:
    ResearchBoxAccessible(ResearchCanvas* canvas, int box);

    int box() const { return box_; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<ResearchCanvas> canvas_;
    int box_;
};

}  // namespace vlt
