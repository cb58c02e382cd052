#pragma once

#include <QRectF>
#include <QString>

#include "ResearchBoxRules.h"
#include "TooltipPlacement.h"

namespace vlt {

// One box of the research tree, with everything its drawing needs worked out once.
struct ResearchBox {
    QString name;
    QRectF rect;  // border included, from the drawing area's top-left corner
    double row = 0;
    bool isMod = false;
    ResearchBoxImage image;
    QString label;
    QString tooltip;
    TooltipPlacement tooltipPlacement = TooltipPlacement::Above;
    bool overlapsOthers = false;  // marked only on the mod's boxes
};

}  // namespace vlt
