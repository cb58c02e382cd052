#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "PaintedItemAccessible.h"

namespace vlt {

class PackageHeaderView;

// One column header of the table's title row, for screen readers: named by its column, with
// the sort order as its description while the table is sorted by it, and a press that sorts.
class PackageHeaderSectionAccessible : public PaintedItemAccessible, public QAccessibleActionInterface {
public:
    PackageHeaderSectionAccessible(PackageHeaderView* header, int section);

    int section() const { return section_; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    bool sortable() const;

    QPointer<PackageHeaderView> header_;
    int section_;
};

}  // namespace vlt
