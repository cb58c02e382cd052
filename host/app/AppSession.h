#pragma once

#include <QApplication>
#include <memory>
#include <optional>

#include "AppIdentity.h"
#include "EmbeddedAssets.h"
#include "FolderRecovery.h"
#include "MainWindow.h"
#include "MainWindowConfig.h"
#include "QtHostOperations.h"
#include "Theme.h"

namespace vlt {

class ScreenFrame;

// Everything the running program is made of, built in order over an application: the
// embedded assets, the theme, the host, and the window showing the home screen.
class AppSession {
public:
    // Names the application, installs the theme and builds the window; `show` shows it. A
    // `launchFile` (named on the command line) is loaded as if chosen in the home screen's dialog.
    explicit AppSession(QApplication& app, const std::optional<QString>& launchFile = std::nullopt);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Shows the window. Answers the screens are already waiting for (such as the version in
    // the home footer) are delivered first, so the first frame shows them.
    void show();

    // Hides the window and leaves it, with the mod it holds, to the process's end, which frees
    // them at once: freeing a big mod's million small blocks one by one takes seconds after Quit.
    // For a session the process ends with; the host and the recovery copies still end as usual.
    void leaveWindowToProcessEnd();

    MainWindow& window() { return *window_; }
    QtHostOperations& host() { return *host_; }
    FolderRecovery& recovery() { return *recovery_; }

private:
    AppIdentity identity_;
    MainWindowConfig config_;
    EmbeddedAssets assets_;
    Theme theme_;
    std::unique_ptr<QtHostOperations> host_;
    std::unique_ptr<FolderRecovery> recovery_;
    bool desktopSessionEnding_ = false;
    std::unique_ptr<MainWindow> window_;  // destroyed before the host and recovery its screens use
};

}  // namespace vlt
