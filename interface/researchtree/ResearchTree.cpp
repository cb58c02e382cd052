/*
 * Builds the preview's research tree: first the base game's CPU-tab entries, then, when a document
 * is given, each package whose `res` is 0, paired with the first research record of its name.
 * Every entry goes through makeBox, which turns the entry's fields into a row, label, picture and
 * rectangle. Overlaps are marked only once every box is in the list, and only for mod boxes. The
 * extent then grows to cover every box with finite edges. researchBoxTooltip reads the finished
 * tree and turns overlap indices back into names.
 */
#include "ResearchTree.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ModDocument.h"
#include "ResearchCatalogue.h"
#include "ResearchIndex.h"
#include "ResearchOverlaps.h"

namespace vlt {

namespace {

// The fields a box reads, from a catalogue entry or a mod's record.
struct BoxEntry {
    QStringView name;
    QStringView category;
    double cost, resPoints, xp, year, x, y;
    QStringView img;
    bool isMod;
};

// The label width is measured only for a box without a picture; a box with a picture passes 0. The
// raw x and y are kept beside the derived row and rectangle because the tooltip shows them as
// entered.
ResearchBox makeBox(const BoxEntry& entry, const TextLabelWidth& textLabelWidth)
{
    ResearchBox box;
    box.name = entry.name.toString();
    box.isMod = entry.isMod;
    box.row = researchBoxRow(entry.y, entry.category);
    box.label = researchBoxLabel(entry.name, entry.category);
    box.image = researchBoxImage(entry.img, entry.name, entry.category, entry.year);
    const qreal contentWidth =
        box.image.kind == ResearchBoxImage::Kind::None ? textLabelWidth(splitResearchTextLabel(box.label)) : 0;
    box.rect = researchBoxRect(box.row, researchBoxColumn(entry.x), contentWidth);
    box.cost = entry.cost;
    box.resPoints = entry.resPoints;
    box.x = entry.x;
    box.y = entry.y;
    box.xp = entry.xp;
    box.year = entry.year;
    return box;
}

// The rectangles are appended in box order, so each index in a BoxOverlaps points straight back
// into `boxes`. The mod flag serves as the wanted flag, so base boxes keep an empty BoxOverlaps.
void markOverlaps(QList<ResearchBox>& boxes)
{
    QList<QRectF> rects;
    QList<bool> isMod;
    rects.reserve(boxes.size());
    isMod.reserve(boxes.size());
    for (const ResearchBox& box : boxes) {
        rects.append(box.rect);
        isMod.append(box.isMod);
    }
    QList<BoxOverlaps> overlaps = findOverlaps(rects, isMod);
    // findOverlaps returns one entry per rectangle, so `overlaps[i]` always belongs to `boxes[i]`.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i].overlaps = std::move(overlaps[i]);
}

}  // namespace

// Built once, on the first call, by filtering BASE_RESEARCH on its tab. It keeps the catalogue's
// order, and the returned reference lives as long as the program.
const QList<CatalogueEntry>& baseTreeEntries()
{
    static const QList<CatalogueEntry> entries = [] {
        QList<CatalogueEntry> shown;
        for (const CatalogueEntry& entry : BASE_RESEARCH) {
            if (entry.tab == u"CPU")
                shown.append(entry);
        }
        return shown;
    }();
    return entries;
}

bool standsInTree(const PackageRecord& package)
{
    return package.res == 0;
}

ResearchTree buildResearchTree(const ModDocument* document, const TextLabelWidth& textLabelWidth)
{
    ResearchTree tree;
    // This reserves for every base entry, not only the CPU ones, and for every package: an upper
    // bound on the boxes added.
    tree.boxes.reserve(qsizetype(BASE_RESEARCH.size()) + (document ? document->packages.size() : 0));
    for (const CatalogueEntry& entry : baseTreeEntries()) {
        // Base entries pass no image, which counts as none, so their picture is chosen from name,
        // category and year.
        tree.boxes.append(makeBox({entry.name,
                                   entry.category,
                                   entry.cost,
                                   entry.resPoints,
                                   entry.xp,
                                   entry.year,
                                   entry.x,
                                   entry.y,
                                   {},
                                   false},
                                  textLabelWidth));
    }
    if (document) {
        const QList<ResearchRecord>& research = document->researchOrEmpty();
        // Only the first record with a package's name is used. A package with no record of its
        // name adds no box.
        const ResearchIndex index(research);
        for (const PackageRecord& package : document->packages) {
            if (!standsInTree(package))
                continue;
            const std::optional<qsizetype> found = index.firstIndexOf(package.name);
            if (!found)
                continue;
            const ResearchRecord& record = research[*found];
            tree.boxes.append(makeBox({record.name, record.category, record.cost, record.resPoints, record.xp,
                                       record.year, record.x, record.y, package.img, true},
                                      textLabelWidth));
            // Keeps the index of the research record the box was built from.
            tree.boxes.last().entry = *found;
        }
    }
    // This has to run after the last append, because overlap indices span base and mod boxes
    // alike.
    markOverlaps(tree.boxes);

    // The extent is the largest right and bottom plus the inset. For example, a box ending at 330
    // and 210 gives at least 354 by 234. With no finite box, it stays a default QSizeF.
    for (const ResearchBox& box : tree.boxes) {
        const QRectF& rect = box.rect;
        if (std::isfinite(rect.right()) && std::isfinite(rect.bottom()))
            tree.extent =
                tree.extent.expandedTo(QSizeF(rect.right() + RESEARCH_AREA_INSET, rect.bottom() + RESEARCH_AREA_INSET));
    }
    return tree;
}

// `index` must be a valid box. The overlap line lists the stored first indices by name and passes
// the full count, so overlapLine can add how many more there are.
QString researchBoxTooltip(const ResearchTree& tree, qsizetype index)
{
    const ResearchBox& box = tree.boxes[index];
    QString text = researchTooltipText(box.name, box.cost, box.resPoints, box.x, box.y, box.xp, box.year);
    if (box.overlapsOthers()) {
        QStringList names;
        for (const int other : box.overlaps.first)
            names.append(tree.boxes[other].name);
        text += u'\n' + overlapLine(names, box.overlaps.count);
    }
    return text;
}

}  // namespace vlt
