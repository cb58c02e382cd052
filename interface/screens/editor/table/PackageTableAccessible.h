#pragma once

#include <QAccessibleWidget>

#include "AccessibleChildren.h"

namespace vlt {

class PackageTableView;

// What screen readers are told of the package table: a table named "Packages" whose children
// are its title row (while shown), the cells of its package rows, and last the add row as the
// button it is, "Add package", not as cells. The keyboard's row and column have the focus.
class PackageTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PackageTableAccessible(PackageTableView* view);

    // Where a cell stands among the children.
    int childIndexOf(int row, int column) const;

    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    PackageTableView* view() const;
    // 1 while the title row shows, which then comes first.
    int headerChildren() const;

    AccessibleChildren cells_;
};

}  // namespace vlt
