#pragma once

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace vlt::test {

// The controls under `root` that the keyboard reaches (shown, enabled, taking Tab), and `root`
// itself if it takes the focus at all, but that a screen reader would hear without a name: their
// object names, or class names.
inline QStringList namelessControls(const QWidget* root)
{
    QStringList nameless;
    if (root->focusPolicy() != Qt::NoFocus && !root->focusProxy()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(root));
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            nameless << root->objectName();
    }
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() || !control->isEnabled() ||
            control->focusProxy())
            continue;
        // The text inside a number field or a select belongs to its owner, which is named.
        const QWidget* owner = control->parentWidget();
        if (qobject_cast<QLineEdit*>(control) &&
            (qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner)))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            nameless << (control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                         : control->objectName());
    }
    return nameless;
}

}  // namespace vlt::test
