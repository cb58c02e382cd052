/*
 * Builds a menu button from the `btn-menu` class plus any variant, the theme's icon, and focus by
 * Tab only.
 */
#include "RoundMenuButton.h"

#include <QPushButton>

#include "StyleClass.h"
#include "Theme.h"

namespace vlt {

QPushButton* makeRoundMenuButton(const Theme& theme, QStringView icon, std::optional<StyleClassName> variant,
                                 QWidget* parent)
{
    auto* button = new QPushButton(parent);
    QList<StyleClassName> classes{styles::BUTTON_MENU};
    if (variant)
        classes << *variant;
    setStyleClasses(button, classes);
    theme.setButtonIcon(button, icon);
    button->setFocusPolicy(Qt::TabFocus);
    // It is neither default nor auto-default, so Return in a dialog does not press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace vlt
