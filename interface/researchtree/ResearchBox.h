#pragma once

#include <QRectF>
#include <QString>

#include "ResearchBoxRules.h"
#include "ResearchOverlaps.h"

namespace vlt {

// One box of the research tree, with what its drawing needs worked out once. Its tooltip text
// is put together only when asked for (see ResearchTree).
struct ResearchBox {
    QString name;
    QRectF rect;  // border included, from the drawing area's top-left corner
    double row = 0;
    bool isMod = false;
    ResearchBoxImage image;
    QString label;
    // The entry's stored numbers, as the tooltip shows them.
    double cost = 0, resPoints = 0, x = 0, y = 0, xp = 0, year = 0;
    BoxOverlaps overlaps;  // found for the mod's boxes only
    qsizetype entry = -1;  // a mod's box: the index of its entry in the document's research list

    bool overlapsOthers() const { return overlaps.count > 0; }
};

}  // namespace vlt
