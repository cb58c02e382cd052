#pragma once

#include "OwnedPaintedItemAccessible.h"

namespace vlt {

class PackageHeaderView;

// One column header of the table's title row, for screen readers: named by its column, with
// the sort order as its description while the table is sorted by it, and a press that sorts.
class PackageHeaderSectionAccessible
    : public OwnedPaintedItemAccessible<PackageHeaderSectionAccessible, PackageHeaderView> {
public:
    PackageHeaderSectionAccessible(PackageHeaderView* header, int section);

    int section() const { return section_; }
    // Whether the table sorts by its column; only while the header holds it.
    bool sortable() const;

private:
    int section_;
};

}  // namespace vlt
