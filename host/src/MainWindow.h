#pragma once

#include <QMainWindow>

#include "AppIdentity.h"
#include "MainWindowConfig.h"

namespace vlt {

// The program's one window: the standard menus and the screen frame.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const MainWindowConfig& config, const AppIdentity& identity, QWidget* content,
               const QIcon& icon);

    QWidget* content() const { return content_; }

private:
    QWidget* content_;
};

}  // namespace vlt
