/*
 * Names an alert by its label's plain text, and raises the events that make screen readers speak
 * it when it appears or its text changes.
 */
#include "AlertAccessible.h"

#include <QLabel>

namespace vlt {

std::optional<QString> AlertAccessible::shownName() const
{
    if (const auto* label = qobject_cast<const QLabel*>(widget()))
        return plainLabelText(label);
    // Any widget other than a label has no shown name here.
    return std::nullopt;
}

void AlertAccessible::announce(QWidget* widget)
{
    // Nothing is sent while no assistive technology is listening, or while the widget is hidden.
    if (!QAccessible::isActive() || !widget->isVisible())
        return;
    QAccessibleEvent renamed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace vlt
