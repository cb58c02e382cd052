/*
 * Presents a SelectField to screen readers as a combo box whose value and read-only text are its
 * current choice, and whose popup item view is its single child. state() reports the select as
 * expanded while that view is visible, and both the show-menu and press actions toggle the popup.
 * The text interface reads currentText() on each call, so it keeps no copy of the choice.
 */
#include "SelectFieldAccessible.h"

#include <QAbstractItemView>
#include <algorithm>

#include "SelectField.h"

namespace vlt {

SelectFieldAccessible::SelectFieldAccessible(SelectField* select) : QAccessibleWidget(select, QAccessible::ComboBox) {}

SelectField* SelectFieldAccessible::select() const
{
    return static_cast<SelectField*>(widget());
}

QString SelectFieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return select()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State SelectFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Expanded follows the view's visibility, because the view is visible only while the popup is
    // shown.
    state.expanded = select()->view() && select()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

void* SelectFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Handing out the text interface lets a screen reader read the choice as text, not only as a
    // value.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int SelectFieldAccessible::childCount() const
{
    return select()->view() ? 1 : 0;
}

QAccessibleInterface* SelectFieldAccessible::child(int index) const
{
    if (index != 0 || !select()->view())
        return nullptr;
    return QAccessible::queryAccessibleInterface(select()->view());
}

int SelectFieldAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && select()->view() && child->object() == select()->view() ? 0 : -1;
}

QStringList SelectFieldAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void SelectFieldAccessible::doAction(const QString& actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (select()->view() && select()->view()->isVisible())
            select()->hidePopup();
        else
            select()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void SelectFieldAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString SelectFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString choice = select()->currentText();
    // A negative or too-large end means the end of the choice: for a choice of 5 units, text(2,
    // -1) gives units 2 to 5.
    if (endOffset < 0 || endOffset > choice.size())
        endOffset = int(choice.size());
    // The start is held within 0 to end, so text(7, 3) on a 5-unit choice sets the start to 3 and
    // returns an empty string.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return choice.mid(startOffset, endOffset - startOffset);
}

int SelectFieldAccessible::characterCount() const
{
    return int(select()->currentText().size());
}

QString SelectFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

}  // namespace vlt
