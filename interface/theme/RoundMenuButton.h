#pragma once

#include <QString>
#include <QStringView>

class QPushButton;
class QWidget;

namespace vlt {

class Theme;

// A round `btn-menu` button showing one icon at its text size, with a variant style such as
// "btn-menu-confirm" or "btn-menu-cancel" (empty for none). It takes the focus from the
// keyboard only, so a click leaves no focus colour behind, and it is never a default button.
QPushButton* makeRoundMenuButton(const Theme& theme, QStringView icon, const QString& variant, QWidget* parent);

}  // namespace vlt
