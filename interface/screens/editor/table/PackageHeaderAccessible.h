#pragma once

#include <QAccessibleWidget>

#include "AccessibleChildren.h"

namespace vlt {

class PackageHeaderView;

// What screen readers are told of the table's title row: a group of column headers, one per
// column, named by the column; a sortable one says how the table is sorted by it and can be
// pressed to sort. The one the keyboard is on has the focus.
class PackageHeaderAccessible : public QAccessibleWidget {
public:
    explicit PackageHeaderAccessible(PackageHeaderView* header);

    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    PackageHeaderView* header() const;

    AccessibleChildren sections_;
};

}  // namespace vlt
