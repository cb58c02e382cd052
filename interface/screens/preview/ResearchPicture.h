#pragma once

#include <QList>

#include "ResearchBoxGrid.h"
#include "ResearchBoxRules.h"
#include "ResearchTree.h"

namespace vlt {

// What the canvas draws, worked out before it is drawn, on any thread: the tree, the grid that
// finds its boxes by place, and the picture of each box, with each distinct picture listed once
// (the canvas loads those few itself).
struct ResearchPicture {
    ResearchTree tree;
    ResearchBoxGrid grid;
    QList<ResearchBoxImage> images;  // each distinct picture once
    QList<int> imageOfBox;           // index into images, -1 for a box without a picture
};

ResearchPicture makeResearchPicture(ResearchTree tree);

}  // namespace vlt
