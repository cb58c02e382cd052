/*
 * Presents a button as a link. Its name is its text with the shortcut ampersands removed, its
 * state is linked, and a press action comes first that clicks the button only while it is enabled.
 */
#include "LinkAccessible.h"

namespace vlt {

std::optional<QString> LinkAccessible::shownName() const
{
    // "&&" is a plain "&", a lone "&" marks a shortcut.
    const QString text = marked()->text();
    QString plain;
    plain.reserve(text.size());
    // Example: "R&&D &Notes" reads "R&D Notes"; a lone "&" at the very end is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain.append(text[i]);
    }
    return plain;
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
    if (actionName == pressAction() && marked()->isEnabled())
        marked()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

}  // namespace vlt
