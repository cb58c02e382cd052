#pragma once

#include <QMainWindow>

#include "AppIdentity.h"
#include "MainWindowConfig.h"

namespace vlt {

class ScreenFrame;

// The program's one window: the standard menus and the screen frame.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const MainWindowConfig& config, const AppIdentity& identity, ScreenFrame* frame,
               const QIcon& icon);

    ScreenFrame* frame() const { return frame_; }

private:
    ScreenFrame* frame_;
};

}  // namespace vlt
