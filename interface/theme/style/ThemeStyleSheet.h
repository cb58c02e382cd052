#pragma once

#include <QString>

namespace vlt {

// The application style sheet: the base look of every kind of control and the named styles.
// Hover and focus may also be forced for pictures and tests through the boolean dynamic
// properties "forceHover" and "forceFocus", which the sheet honours like :hover and :focus.
QString themeStyleSheet();

// Set on the widget that holds the sheet in place of the application (Theme::install):
// it takes the window's background.
inline constexpr char STYLE_ROOT_PROPERTY[] = "themeRoot";

}  // namespace vlt
