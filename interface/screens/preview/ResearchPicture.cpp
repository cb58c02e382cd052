/*
 * Turns a tree into what the canvas draws: a grid built from its box rectangles, plus a list of
 * distinct images that each box points into.
 */
#include "ResearchPicture.h"

#include <QHash>

namespace vlt {

namespace {

QList<QRectF> rectsOf(const ResearchTree& tree)
{
    QList<QRectF> rects;
    rects.reserve(tree.boxes.size());
    for (const ResearchBox& box : tree.boxes)
        rects.append(box.rect);
    return rects;
}

}  // namespace

ResearchPicture makeResearchPicture(ResearchTree tree)
{
    ResearchPicture picture;
    picture.grid = ResearchBoxGrid(rectsOf(tree));
    using Kind = ResearchBoxImage::Kind;
    // Package and research images use separate name tables, so one name used in both kinds gives
    // two entries.
    QHash<QString, int> packageImages;
    QHash<QString, int> researchImages;
    picture.imageOfBox.reserve(tree.boxes.size());
    for (const ResearchBox& box : tree.boxes) {
        if (box.image.kind == Kind::None) {
            picture.imageOfBox.append(-1);
            continue;
        }
        QHash<QString, int>& known = box.image.kind == Kind::Package ? packageImages : researchImages;
        auto slot = known.constFind(box.image.name);
        if (slot == known.cend()) {
            // A new name gets the next index. For example, boxes of one kind with images A, none,
            // A, B give imageOfBox 0, -1, 0, 1.
            slot = known.insert(box.image.name, int(picture.images.size()));
            picture.images.append(box.image);
        }
        picture.imageOfBox.append(*slot);
    }
    // Moved last, because rectsOf and the loop read the tree first.
    picture.tree = std::move(tree);
    return picture;
}

}  // namespace vlt
