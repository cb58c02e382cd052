#pragma once

namespace vlt {

// Where a tooltip bubble sits relative to its element.
enum class TooltipPlacement {
    Above,     // default and `tooltip-center`: above, left edges aligned
    Below,     // `tooltip-bottom`: moved down, arrow pointing up
    LeftEdge,  // `tooltip-left`: above, centred on the element's left edge
    Absolute,  // `tooltip-abs`: for absolutely placed elements, only 3 px above
    Center = Above,
};

}  // namespace vlt
