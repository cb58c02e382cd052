#include "AlertAccessible.h"

#include <QLabel>

#include "AccessibleMark.h"

namespace vlt {

namespace {

constexpr char ALERT_PROPERTY[] = "accessibleAlert";

QAccessibleInterface* alertInterface(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(ALERT_PROPERTY).toBool())
        return new AlertAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

AlertAccessible::AlertAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::AlertMessage) {}

QString AlertAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return plainLabelText(label);
    }
    return QAccessibleWidget::text(t);
}

void AlertAccessible::mark(QWidget* widget)
{
    markAccessible<AlertAccessible>(widget, ALERT_PROPERTY, &alertInterface);
}

void AlertAccessible::announce(QWidget* widget)
{
    if (!QAccessible::isActive() || !widget->isVisible())
        return;
    QAccessibleEvent renamed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace vlt
