#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "PaintedItemAccessible.h"

namespace vlt {

class PackageTableView;

// One cell of a package row, for screen readers: its text (the image's key, the research mark's
// words, the remove button's "Remove" and the package's name), the column's header, and a press
// that opens the row's package, or removes it from the remove button's cell.
class PackageCellAccessible : public PaintedItemAccessible,
                              public QAccessibleTableCellInterface,
                              public QAccessibleActionInterface {
public:
    PackageCellAccessible(PackageTableView* view, int row, int column);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    int columnExtent() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowExtent() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int rowIndex() const override;
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<PackageTableView> view_;
    int row_;
    int column_;
};

}  // namespace vlt
