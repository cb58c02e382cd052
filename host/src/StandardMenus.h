#pragma once

class QMainWindow;
class QUndoGroup;

namespace vlt {

struct AppIdentity;

// The platform's standard menus with their usual shortcuts. The edit items act on whichever
// text field has the focus, and Undo and Redo outside one on `documentHistory` (EditMenu).
void installStandardMenus(QMainWindow& window, const AppIdentity& identity, QUndoGroup& documentHistory);

}  // namespace vlt
