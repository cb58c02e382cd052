#include "PackageCellAccessible.h"

#include <QHeaderView>
#include <QWindow>

#include "PackageColumns.h"
#include "PackageHeaderView.h"
#include "PackageTableAccessible.h"
#include "PackageTableModel.h"
#include "PackageTableView.h"

namespace vlt {

PackageCellAccessible::PackageCellAccessible(PackageTableView* view, int row, int column)
    : view_(view), row_(row), column_(column)
{
}

bool PackageCellAccessible::isValid() const
{
    return view_ && view_->packageModel().isPackageRow(row_) && column_ >= 0 && column_ < PACKAGE_COLUMN_COUNT;
}

QWindow* PackageCellAccessible::window() const
{
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PackageCellAccessible::parent() const
{
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString PackageCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const QModelIndex index = view_->packageModel().index(row_, column_);
    switch (t) {
    case QAccessible::Name: return index.data(Qt::AccessibleTextRole).toString();
    case QAccessible::Description: return index.data(Qt::AccessibleDescriptionRole).toString();
    default: return {};
    }
}

QRect PackageCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect cell = view_->visualRect(view_->packageModel().index(row_, column_));
    return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role PackageCellAccessible::role() const
{
    return QAccessible::Cell;
}

QAccessible::State PackageCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QRect shown = view_->viewport()->rect();
    const QRect cell = view_->visualRect(view_->packageModel().index(row_, column_));
    state.invisible = !view_->isVisible() || !shown.intersects(cell);
    state.offscreen = !shown.intersects(cell);
    state.focusable = true;
    state.focused =
        view_->hasFocus() && view_->currentIndex().row() == row_ && view_->currentIndex().column() == column_;
    state.active = view_->currentIndex().row() == row_;
    state.selectable = true;
    state.multiSelectable = true;
    state.selected =
        view_->selectionModel() && view_->selectionModel()->isSelected(view_->packageModel().index(row_, column_));
    return state;
}

void* PackageCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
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
    if (!isValid() || view_->packageHeader()->isHidden())
        return {};
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(view_->packageHeader());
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
    return parent();
}

QStringList PackageCellAccessible::actionNames() const
{
    return isValid() ? QStringList{pressAction()} : QStringList{};
}

void PackageCellAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !isValid())
        return;
    // As a click on the cell: the remove button's cell removes the row, any other opens it.
    if (column_ == static_cast<int>(PackageColumn::Remove))
        emit view_->removeRequested(row_);
    else
        emit view_->rowActivated(row_);
}

QStringList PackageCellAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction())
        return {};
    return {column_ == static_cast<int>(PackageColumn::Remove) ? QStringLiteral("Delete") : QStringLiteral("Return")};
}

}  // namespace vlt
