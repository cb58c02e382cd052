/*
 * Describes one row of a select's options list through the callbacks gathered in OPTION. They give
 * the row's display text as its name, its rectangle in global coordinates and its state. A press
 * chooses the row through SelectField::choose, and the key is Return. holdsOption accepts the row
 * only while its index is valid in the list's model and the list is still marked as a select's
 * list.
 */
#include "SelectOptionAccessible.h"

#include <QAbstractItemView>

#include "SelectField.h"
#include "SelectOptionsAccessible.h"

namespace vlt {

namespace {

bool holdsOption(const SelectOptionAccessible& option)
{
    return option.index().isValid() && option.select();
}

QString optionText(const SelectOptionAccessible& option, QAccessible::Text t)
{
    return t == QAccessible::Name ? option.index().data(Qt::DisplayRole).toString() : QString();
}

QRect optionRect(const SelectOptionAccessible& option)
{
    const QRect item = option.list()->visualRect(option.index());
    // visualRect is in viewport coordinates, so the mapping to the screen starts from the
    // viewport, not from the list.
    return QRect(option.list()->viewport()->mapToGlobal(item.topLeft()), item.size());
}

void addOptionState(const SelectOptionAccessible& option, QAccessible::State& state)
{
    // On screen only while the list is open, and then only where it is scrolled to.
    const QAbstractItemView* list = option.list();
    const bool shown = list->isVisible() && list->viewport()->rect().intersects(list->visualRect(option.index()));
    state.invisible = !shown;
    state.offscreen = !shown;
    state.selectable = true;
    // Selected means the select's current choice, which can differ from the row under the keyboard
    // that focused reports.
    state.selected = option.select()->currentIndex() == option.row();
    state.focusable = true;
    state.focused = shown && list->hasFocus() && list->currentIndex().row() == option.row();
}

void chooseOption(const SelectOptionAccessible& option)
{
    option.select()->choose(option.row());
}

QString returnKey(const SelectOptionAccessible&)
{
    return QStringLiteral("Return");
}

const PaintedItemKind<SelectOptionAccessible> OPTION{QAccessible::ListItem, holdsOption,  optionText, optionRect,
                                                     addOptionState,        chooseOption, returnKey};

}  // namespace

SelectOptionAccessible::SelectOptionAccessible(QAbstractItemView* list, int row)
    : OwnedPaintedItemAccessible(list, OPTION), row_(row)
{
}

SelectField* SelectOptionAccessible::select() const
{
    return list() ? SelectOptionsAccessible::selectOf(list()) : nullptr;
}

QModelIndex SelectOptionAccessible::index() const
{
    return list() && list()->model() ? list()->model()->index(row_, 0, list()->rootIndex()) : QModelIndex();
}

}  // namespace vlt
