/*
 * Builds a round menu push button: it gets the btn-menu style class plus an optional variant and a
 * theme icon, takes focus from the keyboard only, and is never a default button.
 */
#include "RoundMenuButton.h"

#include <QPushButton>

#include "StyleClass.h"
#include "Theme.h"

namespace vlt {

QPushButton* makeRoundMenuButton(const Theme& theme, QStringView icon, const QString& variant, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    QStringList classes{QStringLiteral("btn-menu")};
    if (!variant.isEmpty())
        classes << variant;
    setStyleClasses(button, classes);
    theme.setButtonIcon(button, icon);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace vlt
