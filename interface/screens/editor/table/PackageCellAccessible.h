#pragma once

#include <QModelIndex>

#include "OwnedPaintedItemAccessible.h"

namespace vlt {

class PackageTableView;

// One cell of a package row, for screen readers: its text (the image's key, the research mark's
// words, the remove button's "Remove" and the package's name), the column's header, and a press
// that opens the row's package, or removes it from the remove button's cell.
class PackageCellAccessible : public OwnedPaintedItemAccessible<PackageCellAccessible, PackageTableView>,
                              public QAccessibleTableCellInterface {
public:
    PackageCellAccessible(PackageTableView* view, int row, int column);

    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    int columnExtent() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowExtent() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int rowIndex() const override;
    QAccessibleInterface* table() const override;

    // Where the cell stands in the table's model.
    QModelIndex index() const;

private:
    int row_;
    int column_;
};

}  // namespace vlt
