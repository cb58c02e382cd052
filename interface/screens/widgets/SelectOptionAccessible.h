#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "PaintedItemAccessible.h"

class QAbstractItemView;

namespace vlt {

class SelectField;

// One option of a select, for screen readers: its text, whether it is the select's choice
// (selected), and a press that chooses it. It shows only while the list is open.
class SelectOptionAccessible : public PaintedItemAccessible, public QAccessibleActionInterface {
public:
    SelectOptionAccessible(QAbstractItemView* list, int row);

    QAbstractItemView* list() const { return list_; }
    int row() const { return row_; }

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
    SelectField* select() const;
    QModelIndex index() const;

    QPointer<QAbstractItemView> list_;
    int row_;
};

}  // namespace vlt
