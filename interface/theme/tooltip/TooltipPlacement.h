#pragma once

namespace vlt {

// Where a tooltip bubble sits relative to its element.
enum class TooltipPlacement {
    Above,     // default: above, left edges aligned
    Below,     // moved down, arrow pointing up
    LeftEdge,  // above, centred on the element's left edge
    Absolute,  // for absolutely placed elements, only 3 px above
    Center = Above,
};

}  // namespace vlt
