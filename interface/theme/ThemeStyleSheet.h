#pragma once

#include <QString>

namespace vlt {

// The application style sheet: the base look of every kind of control and the named styles.
// Hover and focus may also be forced for pictures and tests through the boolean dynamic
// properties "forceHover" and "forceFocus", which the sheet honours like :hover and :focus.
QString themeStyleSheet();

}  // namespace vlt
