#pragma once

#include "OwnedPaintedItemAccessible.h"

namespace vlt {

class ResearchCanvas;

// One box of the research tree, for screen readers: the entry's name (for the mod's own, saying
// so and whether it overlaps others), and the lines its tooltip shows (costs, position, unlock
// conditions, overlaps) as its description. It has the focus while it is the canvas's current box.
class ResearchBoxAccessible : public OwnedPaintedItemAccessible<ResearchBoxAccessible, ResearchCanvas> {
public:
    ResearchBoxAccessible(ResearchCanvas* canvas, int box);

    int box() const { return box_; }

private:
    int box_;
};

}  // namespace vlt
