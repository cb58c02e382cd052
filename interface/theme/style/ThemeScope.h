#pragma once

class QWidget;

namespace vlt {

// Whether the theme draws and animates `widget`: every widget but those inside Qt's own dialogs
// (the file dialogs, the About box), which keep Qt's look. The program's own messages are
// overlays inside its screens, never dialog windows. A null widget (a style asked without
// one) counts as themed.
bool isThemed(const QWidget* widget);

}  // namespace vlt
