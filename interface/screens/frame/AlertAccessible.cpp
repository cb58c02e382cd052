#include "AlertAccessible.h"

#include <QLabel>
#include <QTextDocument>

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
        if (const auto* label = qobject_cast<const QLabel*>(widget())) {
            if (label->textFormat() == Qt::PlainText)
                return label->text();
            QTextDocument rich;
            rich.setHtml(label->text());
            return rich.toPlainText();
        }
    }
    return QAccessibleWidget::text(t);
}

void AlertAccessible::mark(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(&alertInterface);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(ALERT_PROPERTY, true);
    // An interface made before the mark (the widget was shown while a screen reader listened)
    // gives way to the alert's.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<AlertAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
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
