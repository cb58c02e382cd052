#pragma once

#include <QAccessible>
#include <QWidget>

class QLabel;

namespace vlt {

// The text a label shows, without the markup of a rich one.
QString plainLabelText(const QLabel* label);

// Gives `widget` the interface `Interface` for screen readers: sets `property`, which `factory`
// looks for (installed once, the first time an interface of the kind is asked for), and lets go
// an interface made before the mark (the widget was shown while a screen reader listened).
template <typename Interface>
void markAccessible(QWidget* widget, const char* property, QAccessible::InterfaceFactory factory)
{
    static const bool installed = [factory] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(property, true);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<Interface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace vlt
