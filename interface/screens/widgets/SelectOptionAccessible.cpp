#include "SelectOptionAccessible.h"

#include <QAbstractItemView>
#include <QWindow>

#include "SelectField.h"
#include "SelectOptionsAccessible.h"

namespace vlt {

SelectOptionAccessible::SelectOptionAccessible(QAbstractItemView* list, int row) : list_(list), row_(row) {}

SelectField* SelectOptionAccessible::select() const
{
    return list_ ? SelectOptionsAccessible::selectOf(list_.data()) : nullptr;
}

QModelIndex SelectOptionAccessible::index() const
{
    return list_ && list_->model() ? list_->model()->index(row_, 0, list_->rootIndex()) : QModelIndex();
}

bool SelectOptionAccessible::isValid() const
{
    return index().isValid() && select();
}

QWindow* SelectOptionAccessible::window() const
{
    return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* SelectOptionAccessible::parent() const
{
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
}

QString SelectOptionAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    return index().data(Qt::DisplayRole).toString();
}

QRect SelectOptionAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect item = list_->visualRect(index());
    return QRect(list_->viewport()->mapToGlobal(item.topLeft()), item.size());
}

QAccessible::Role SelectOptionAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State SelectOptionAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // On screen only while the list is open, and then only where it is scrolled to.
    const bool shown = list_->isVisible() && list_->viewport()->rect().intersects(list_->visualRect(index()));
    state.invisible = !shown;
    state.offscreen = !shown;
    state.selectable = true;
    state.selected = select()->currentIndex() == row_;
    state.focusable = true;
    state.focused = shown && list_->hasFocus() && list_->currentIndex().row() == row_;
    return state;
}

void* SelectOptionAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList SelectOptionAccessible::actionNames() const
{
    return isValid() ? QStringList{pressAction()} : QStringList{};
}

void SelectOptionAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && isValid())
        select()->choose(row_);
}

QStringList SelectOptionAccessible::keyBindingsForAction(const QString& actionName) const
{
    return actionName == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
}

}  // namespace vlt
