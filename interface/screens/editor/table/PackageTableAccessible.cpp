/*
 * Presents the package table view to screen readers as a table. Its children run in one order: the
 * header at index 0 while it shows, then the cells of the package rows row by row, then the add
 * button last. childIndexOf, child and indexOfChild all follow this order. Cell interfaces come
 * from cells_ under a row-and-column key and are dropped in modelChange. Selection is reported in
 * whole rows, taken from the view.
 */
#include "PackageTableAccessible.h"

#include <QPushButton>

#include "PackageCellAccessible.h"
#include "PackageColumns.h"
#include "PackageHeaderView.h"
#include "PackageTableModel.h"
#include "PackageTableView.h"

namespace vlt {

PackageTableAccessible::PackageTableAccessible(PackageTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}

PackageTableView* PackageTableAccessible::view() const
{
    return static_cast<PackageTableView*>(widget());
}

int PackageTableAccessible::headerChildren() const
{
    return view()->packageHeader()->isHidden() ? 0 : 1;
}

int PackageTableAccessible::childIndexOf(int row, int column) const
{
    // With the header shown, row 2, column 3 sits at 1 + 2 × PACKAGE_COLUMN_COUNT + 3.
    return headerChildren() + row * PACKAGE_COLUMN_COUNT + column;
}

int PackageTableAccessible::childCount() const
{
    // The title row, the package rows' cells and the add button.
    return headerChildren() + rowCount() * PACKAGE_COLUMN_COUNT + 1;
}

QAccessibleInterface* PackageTableAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < headerChildren())
        return QAccessible::queryAccessibleInterface(view()->packageHeader());
    // The add button is counted as the last child even when there are no package rows.
    if (index == childCount() - 1)
        return QAccessible::queryAccessibleInterface(view()->addButton());
    const int cell = index - headerChildren();
    // Removing the header offset and dividing by the column count recovers the cell: index 1 + 2 ×
    // count + 3 leaves 2 × count + 3, which is row 2, column 3.
    return cellAt(cell / PACKAGE_COLUMN_COUNT, cell % PACKAGE_COLUMN_COUNT);
}

int PackageTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    if (child->object() == view()->packageHeader())
        return headerChildren() > 0 ? 0 : -1;
    if (child->object() == view()->addButton())
        return childCount() - 1;
    const auto* cell = dynamic_cast<const PackageCellAccessible*>(child);
    // Only a valid cell whose parent is this table counts.
    if (!cell || !cell->isValid() || cell->parent() != this)
        return -1;
    return childIndexOf(cell->rowIndex(), cell->columnIndex());
}

QAccessibleInterface* PackageTableAccessible::focusChild() const
{
    // The add button and the header are separate widgets with their own focus, so they are checked
    // before the rows.
    if (view()->addButton()->hasFocus())
        return QAccessible::queryAccessibleInterface(view()->addButton());
    if (view()->packageHeader()->hasFocus())
        return QAccessible::queryAccessibleInterface(view()->packageHeader());
    const QModelIndex current = view()->currentIndex();
    // The current cell counts only while the view holds the keyboard and that cell is on a package
    // row, not the add row.
    if (!view()->hasFocus() || !view()->packageModel().isPackageRow(current.row()))
        return nullptr;
    return cellAt(current.row(), current.column());
}

QAccessibleInterface* PackageTableAccessible::childAt(int x, int y) const
{
    const QPoint global(x, y);
    // The add button and the header are tested first, as widgets of their own, before the point is
    // looked up among the viewport's cells.
    for (QWidget* part : {static_cast<QWidget*>(view()->addButton()), static_cast<QWidget*>(view()->packageHeader())}) {
        if (part->isVisible() && part->rect().contains(part->mapFromGlobal(global)))
            return QAccessible::queryAccessibleInterface(part);
    }
    const QPoint local = view()->viewport()->mapFromGlobal(global);
    if (!view()->viewport()->rect().contains(local))
        return nullptr;
    const QModelIndex index = view()->indexAt(local);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

void* PackageTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Gives table-aware readers the row, column and selection queries below; any other type goes
    // to the widget base.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* PackageTableAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* PackageTableAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* PackageTableAccessible::cellAt(int row, int column) const
{
    // The add row and columns out of range have no cell.
    if (!view()->packageModel().isPackageRow(row) || column < 0 || column >= PACKAGE_COLUMN_COUNT)
        return nullptr;
    PackageTableView* table = view();
    // row × PACKAGE_COLUMN_COUNT + column is distinct for each cell, so each cell has its own
    // entry in cells_.
    return cells_.get(row * PACKAGE_COLUMN_COUNT + column,
                      [table, row, column] { return new PackageCellAccessible(table, row, column); });
}

int PackageTableAccessible::selectedCellCount() const
{
    // Selection is by whole rows, so each selected row stands for all of its columns.
    return selectedRowCount() * PACKAGE_COLUMN_COUNT;
}

QList<QAccessibleInterface*> PackageTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    // Cells come row by row, each row's columns in order.
    for (const int row : view()->selectedPackageRows()) {
        for (int column = 0; column < PACKAGE_COLUMN_COUNT; ++column)
            cells.append(cellAt(row, column));
    }
    return cells;
}

QString PackageTableAccessible::columnDescription(int column) const
{
    return column >= 0 && column < PACKAGE_COLUMN_COUNT ? columnInfo(column).spoken.toString() : QString();
}

QString PackageTableAccessible::rowDescription(int) const
{
    return {};
}

int PackageTableAccessible::selectedColumnCount() const
{
    return 0;
}

int PackageTableAccessible::selectedRowCount() const
{
    return static_cast<int>(view()->selectedPackageRows().size());
}

int PackageTableAccessible::columnCount() const
{
    return PACKAGE_COLUMN_COUNT;
}

int PackageTableAccessible::rowCount() const
{
    // The add row is the button after the cells, not a row of them.
    return view()->packageModel().addRow();
}

QList<int> PackageTableAccessible::selectedColumns() const
{
    return {};
}

QList<int> PackageTableAccessible::selectedRows() const
{
    return view()->selectedPackageRows();
}

bool PackageTableAccessible::isColumnSelected(int) const
{
    return false;
}

bool PackageTableAccessible::isRowSelected(int row) const
{
    // The add row is never reported as selected.
    return view()->packageModel().isPackageRow(row) && view()->selectionModel()->isRowSelected(row, QModelIndex());
}

bool PackageTableAccessible::selectRow(int)
{
    // The selection cannot be changed from a screen reader; each of these requests reports
    // failure.
    return false;
}

bool PackageTableAccessible::selectColumn(int)
{
    return false;
}

bool PackageTableAccessible::unselectRow(int)
{
    return false;
}

bool PackageTableAccessible::unselectColumn(int)
{
    return false;
}

void PackageTableAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    // The rows moved, came or went: each cell is made afresh when next asked for.
    cells_.clear();
}

}  // namespace vlt
