#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace vlt::test {

// Everything under `root` that tells screen readers it has the focus, as "role name" pairs:
// what a reader walking the tree would take for the focus.
inline QStringList focusedAccessibles(QWidget* root)
{
    QStringList focused;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(root)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* iface = pending.takeLast();
        if (!iface || !iface->isValid())
            continue;
        if (iface->state().focused)
            focused << QStringLiteral("%1 %2").arg(int(iface->role())).arg(iface->text(QAccessible::Name));
        for (int i = 0; i < iface->childCount(); ++i)
            pending << iface->child(i);
    }
    return focused;
}

}  // namespace vlt::test
