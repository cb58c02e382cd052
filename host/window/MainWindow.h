#pragma once

#include <QMainWindow>

class QUndoGroup;

#include "AppIdentity.h"
#include "MainWindowConfig.h"

namespace vlt {

// The program's one window: the standard menus and the screen frame.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `documentHistory` is what the Edit menu's Undo and Redo act on outside text fields.
    MainWindow(const MainWindowConfig& config, const AppIdentity& identity, QWidget* content,
               QUndoGroup& documentHistory, const QIcon& icon);

    QWidget* content() const { return content_; }

private:
    QWidget* content_;
};

}  // namespace vlt
