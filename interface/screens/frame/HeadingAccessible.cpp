/*
 * Gives a marked label the Heading role. mark hands markAccessible a property name and the
 * factory. The factory answers only for labels whose property is true, and returns nullptr for
 * every other object so that another factory can answer.
 */
#include "HeadingAccessible.h"

#include <QLabel>

#include "AccessibleMark.h"

namespace vlt {

namespace {

constexpr char HEADING_PROPERTY[] = "accessibleHeading";

QAccessibleInterface* headingInterface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object); label && label->property(HEADING_PROPERTY).toBool())
        return new HeadingAccessible(label);
    return nullptr;
}

}  // namespace

HeadingAccessible::HeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

QString HeadingAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the label wins; otherwise the name is the label's text as plain
    // text.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return plainLabelText(static_cast<const QLabel*>(widget()));
    return QAccessibleWidget::text(t);
}

void HeadingAccessible::mark(QLabel* label)
{
    markAccessible<HeadingAccessible>(label, HEADING_PROPERTY, &headingInterface);
}

}  // namespace vlt
