#include "LinkAccessible.h"

#include <QAbstractButton>

#include "AccessibleMark.h"

namespace vlt {

namespace {

constexpr char LINK_PROPERTY[] = "accessibleLink";

QAccessibleInterface* linkInterface(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object); button && button->property(LINK_PROPERTY).toBool())
        return new LinkAccessible(button);
    return nullptr;
}

// A button's text as it reads: "&&" is a plain "&", a lone "&" marks a shortcut.
QString withoutShortcutMarks(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain.append(text[i]);
    }
    return plain;
}

}  // namespace

LinkAccessible::LinkAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Link) {}

QAbstractButton* LinkAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString LinkAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return withoutShortcutMarks(button()->text());
    return QAccessibleWidget::text(t);
}

QAccessible::State LinkAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList LinkAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void LinkAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && button()->isEnabled())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

void LinkAccessible::mark(QAbstractButton* button)
{
    markAccessible<LinkAccessible>(button, LINK_PROPERTY, &linkInterface);
}

}  // namespace vlt
