#pragma once

#include <memory>

class QMainWindow;
class QMessageBox;
class QWidget;

namespace vlt {

struct AppIdentity;

// The platform's standard menus with their usual shortcuts. None reaches the screens:
// the edit items act on whichever text field has the focus.
void installStandardMenus(QMainWindow& window, const AppIdentity& identity);

// The About box: the program's name and version beside the window's icon.
std::unique_ptr<QMessageBox> makeAboutBox(QWidget& window, const AppIdentity& identity);

}  // namespace vlt
