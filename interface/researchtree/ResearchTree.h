#pragma once

#include <QList>
#include <QSizeF>
#include <functional>

#include "CatalogueEntry.h"
#include "PackageRecord.h"
#include "ResearchBox.h"

namespace vlt {

struct ModDocument;

// The base game's entries the tree shows, in drawing order: its CPU tab.
const QList<CatalogueEntry>& baseTreeEntries();
// Whether `package` stands in the tree (with the first research entry of its name, when it has one).
bool standsInTree(const PackageRecord& package);

// The boxes of the preview in drawing order: the base game's CPU tab, then the mod's entries.
struct ResearchTree {
    QList<ResearchBox> boxes;
    QSizeF extent;  // how far the drawing area scrolls: the farthest box plus the area's spacing
};

// The width a label shown without a picture needs.
using TextLabelWidth = std::function<qreal(const ResearchTextLabel&)>;

// The tree for a document (none: the base game's alone). The mod's entries are its packages
// whose `res` is 0, in document order, each with the research entry of its name; a package
// whose entry is missing has nothing to draw and is left out.
ResearchTree buildResearchTree(const ModDocument* document, const TextLabelWidth& textLabelWidth);

// The tooltip of a box: five lines of its entry, and for a mod box lying over others a sixth
// naming them.
QString researchBoxTooltip(const ResearchTree& tree, qsizetype index);

}  // namespace vlt
