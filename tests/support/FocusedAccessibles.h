#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace vlt::test {

// Everything under `root` that tells screen readers it has the focus, as "role name" pairs:
// what a reader walking the tree would take for the focus. A table that has the focus with one
// of its cells, as toolkits tell it, counts once, as the cell.
inline QStringList focusedAccessibles(QWidget* root)
{
    QStringList focused;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(root)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* iface = pending.takeLast();
        if (!iface || !iface->isValid())
            continue;
        bool cellFocused = false;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            pending << child;
            cellFocused = cellFocused || (iface->tableInterface() && child && child->state().focused);
        }
        if (iface->state().focused && !cellFocused)
            focused << QStringLiteral("%1 %2").arg(int(iface->role())).arg(iface->text(QAccessible::Name));
    }
    return focused;
}

}  // namespace vlt::test
