/*
 * Gives a select's popup item view its own accessible list, linked to the select by a dynamic
 * property that holds the select as a QObject pointer. The list names the select as its parent and
 * borrows its name. It counts the model's rows under the root index as its children, and creates
 * one SelectOptionAccessible per row, kept in options_ so that later queries reuse it.
 */
#include "SelectOptionsAccessible.h"

#include <QAbstractItemView>

#include "SelectField.h"
#include "SelectOptionAccessible.h"

namespace vlt {

namespace {
constexpr char SELECT_PROPERTY[] = "accessibleOptionsOf";
}  // namespace

SelectOptionsAccessible::SelectOptionsAccessible(QAbstractItemView* list) : QAccessibleWidget(list, QAccessible::List)
{
}

void SelectOptionsAccessible::markOptionsList(QAbstractItemView* list, SelectField* select)
{
    list->setProperty(SELECT_PROPERTY, QVariant::fromValue(static_cast<QObject*>(select)));
    // Qt made the list's interface as the list was made, when a screen reader listens.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
    // An interface Qt already built for the list is of another kind; deleting it makes the next
    // query go through the factory again, which now sees the mark.
    if (made && !dynamic_cast<SelectOptionsAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

SelectField* SelectOptionsAccessible::selectOf(const QAbstractItemView* list)
{
    return qobject_cast<SelectField*>(list->property(SELECT_PROPERTY).value<QObject*>());
}

QAbstractItemView* SelectOptionsAccessible::list() const
{
    return static_cast<QAbstractItemView*>(widget());
}

QAccessibleInterface* SelectOptionsAccessible::parent() const
{
    SelectField* owner = selectOf(list());
    return owner ? QAccessible::queryAccessibleInterface(owner) : QAccessibleWidget::parent();
}

QString SelectOptionsAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (SelectField* owner = selectOf(list()))
            return QAccessible::queryAccessibleInterface(owner)->text(QAccessible::Name);
    }
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* SelectOptionsAccessible::childAt(int x, int y) const
{
    // x and y are global, so the point is mapped into the viewport before the row is looked up.
    const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

int SelectOptionsAccessible::childCount() const
{
    return list()->model() ? list()->model()->rowCount(list()->rootIndex()) : 0;
}

QAccessibleInterface* SelectOptionsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    QAbstractItemView* shown = list();
    return options_.get(index, [shown, index] { return new SelectOptionAccessible(shown, index); });
}

int SelectOptionsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* option = dynamic_cast<const SelectOptionAccessible*>(child);
    return option && option->isValid() && option->list() == list() ? option->row() : -1;
}

}  // namespace vlt
