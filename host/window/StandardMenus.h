#pragma once

#include <memory>

class QMainWindow;
class QMessageBox;
class QUndoGroup;
class QWidget;

namespace vlt {

struct AppIdentity;

// The platform's standard menus with their usual shortcuts. The edit items act on whichever
// text field has the focus, and Undo and Redo outside one on `documentHistory` (EditMenu).
void installStandardMenus(QMainWindow& window, const AppIdentity& identity, QUndoGroup& documentHistory);

// The About box: the program's name and version beside the window's icon.
std::unique_ptr<QMessageBox> makeAboutBox(QWidget& window, const AppIdentity& identity);

}  // namespace vlt
