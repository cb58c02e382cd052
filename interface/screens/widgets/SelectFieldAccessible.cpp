#include "SelectFieldAccessible.h"

#include <QAbstractItemView>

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
    state.expanded = select()->view() && select()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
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

}  // namespace vlt
