/*
 * Presents each painted cell of the package table to screen readers as a table cell. The shared
 * CELL kind gives the generic painted-item base its role, its validity test, texts, screen
 * rectangle, state and press. This class adds the table-cell interface. A cell keeps only its row
 * and column and builds its model index again on each call, so it always reflects whatever the
 * model holds at that place now.
 */
#include "PackageCellAccessible.h"

#include <QHeaderView>

#include "PackageColumns.h"
#include "PackageHeaderView.h"
#include "PackageTableAccessible.h"
#include "PackageTableModel.h"
#include "PackageTableView.h"

namespace vlt {

namespace {

using Cell = PackageCellAccessible;

bool isRemoveButton(const Cell& cell)
{
    return cell.columnIndex() == static_cast<int>(PackageColumn::Remove);
}

bool holdsCell(const Cell& cell)
{
    const int column = cell.columnIndex();
    // The cell stops being valid once its row is not a package row in the view's model, for
    // example after rows are removed, or when its column is outside the package columns.
    return cell.owner()->packageModel().isPackageRow(cell.rowIndex()) && column >= 0 && column < PACKAGE_COLUMN_COUNT;
}

QString cellText(const Cell& cell, QAccessible::Text t)
{
    switch (t) {
    // Name and description come from the model's accessibility roles, and any other kind of text
    // is empty.
    case QAccessible::Name: return cell.index().data(Qt::AccessibleTextRole).toString();
    case QAccessible::Description: return cell.index().data(Qt::AccessibleDescriptionRole).toString();
    default: return {};
    }
}

QRect cellRect(const Cell& cell)
{
    const QRect shown = cell.owner()->visualRect(cell.index());
    // The visual rectangle is in viewport coordinates, so its corner is mapped to screen
    // coordinates and its size is kept.
    return QRect(cell.owner()->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

void addCellState(const Cell& cell, QAccessible::State& state)
{
    const PackageTableView* view = cell.owner();
    const QRect shown = view->viewport()->rect();
    const QRect place = view->visualRect(cell.index());
    const QModelIndex current = view->currentIndex();
    // A cell scrolled out of the viewport is both invisible and offscreen, while a hidden view
    // makes every cell invisible without making it offscreen.
    state.invisible = !view->isVisible() || !shown.intersects(place);
    state.offscreen = !shown.intersects(place);
    state.focusable = true;
    // Only the current cell counts as focused, and only while the view has focus, but every cell
    // in the current row is active.
    state.focused = view->hasFocus() && current.row() == cell.rowIndex() && current.column() == cell.columnIndex();
    state.active = current.row() == cell.rowIndex();
    state.selectable = true;
    state.multiSelectable = true;
    // With no selection model, no cell reports itself as selected.
    state.selected = view->selectionModel() && view->selectionModel()->isSelected(cell.index());
}

// As a click on the cell: the remove button's cell removes the row, any other opens it; by key,
// Delete and Return do the same.
void pressCell(const Cell& cell)
{
    // The press goes through the view's own signals, so it acts the same as a click handled by the
    // view.
    if (isRemoveButton(cell))
        emit cell.owner()->removeRequested(cell.rowIndex());
    else
        emit cell.owner()->rowActivated(cell.rowIndex());
}

QString cellPressKey(const Cell& cell)
{
    return isRemoveButton(cell) ? QStringLiteral("Delete") : QStringLiteral("Return");
}

const PaintedItemKind<Cell> CELL{QAccessible::Cell, holdsCell, cellText,    cellRect,
                                 addCellState,      pressCell, cellPressKey};

}  // namespace

PackageCellAccessible::PackageCellAccessible(PackageTableView* view, int row, int column)
    : OwnedPaintedItemAccessible(view, CELL), row_(row), column_(column)
{
}

QModelIndex PackageCellAccessible::index() const
{
    return owner()->packageModel().index(row_, column_);
}

void* PackageCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the table-cell interface is answered here, and every other interface type goes to the
    // base.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return OwnedPaintedItemAccessible::interface_cast(type);
}

bool PackageCellAccessible::isSelected() const
{
    return false;
}

int PackageCellAccessible::columnExtent() const
{
    return 1;
}

QList<QAccessibleInterface*> PackageCellAccessible::columnHeaderCells() const
{
    // A cell that is no longer valid, or a hidden header, gives no header cells; otherwise the
    // header's accessible child in the same column is its header cell.
    if (!isValid() || owner()->packageHeader()->isHidden())
        return {};
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(owner()->packageHeader());
    QAccessibleInterface* title = header ? header->child(column_) : nullptr;
    return title ? QList<QAccessibleInterface*>{title} : QList<QAccessibleInterface*>{};
}

int PackageCellAccessible::columnIndex() const
{
    return column_;
}

int PackageCellAccessible::rowExtent() const
{
    return 1;
}

QList<QAccessibleInterface*> PackageCellAccessible::rowHeaderCells() const
{
    return {};
}

int PackageCellAccessible::rowIndex() const
{
    return row_;
}

QAccessibleInterface* PackageCellAccessible::table() const
{
    // The table is the cell's accessible parent.
    return parent();
}

}  // namespace vlt
