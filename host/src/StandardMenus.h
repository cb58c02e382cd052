#pragma once

class QMainWindow;

namespace vlt {

struct AppIdentity;

// The platform's standard menus with their usual shortcuts. None reaches the screens:
// the edit items act on whichever text field has the focus.
void installStandardMenus(QMainWindow& window, const AppIdentity& identity);

}  // namespace vlt
