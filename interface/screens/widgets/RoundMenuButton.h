#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "StyleClass.h"

class QPushButton;
class QWidget;

namespace vlt {

class Theme;

// A round `btn-menu` button showing one icon at its text size, with a variant style such as
// BUTTON_CONFIRM or BUTTON_CANCEL (none by default). It takes the focus from the
// keyboard only, so a click leaves no focus colour behind, and it is never a default button.
QPushButton* makeRoundMenuButton(const Theme& theme, QStringView icon, std::optional<StyleClassName> variant,
                                 QWidget* parent);
inline QPushButton* makeRoundMenuButton(const Theme& theme, QStringView icon, QWidget* parent)
{
    return makeRoundMenuButton(theme, icon, std::nullopt, parent);
}

}  // namespace vlt
