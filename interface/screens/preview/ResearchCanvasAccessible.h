#pragma once

#include <QAccessibleWidget>

#include "AccessibleChildren.h"

namespace vlt {

class ResearchCanvas;

// What screen readers are told of the research tree: a list of its boxes, in drawing order,
// each named by its entry (the mod's saying so, and whether they overlap others) with the lines
// of its tooltip as its description. The current box holds the canvas's focus.
class ResearchCanvasAccessible : public QAccessibleWidget {
public:
    explicit ResearchCanvasAccessible(ResearchCanvas* canvas);

    QAccessible::State state() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Lets screen readers find the canvas's interface: the canvas calls it once.
    static void install();

private:
    ResearchCanvas* canvas() const;

    AccessibleChildren boxes_;
};

}  // namespace vlt
