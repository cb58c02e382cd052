/*
 * Builds the main window from its config: name, title, the icon only when one is given, the
 * standard menus, the frame as content sized to the config, then the window's button, stay-on-top
 * and frame flags.
 */
#include "MainWindow.h"

#include <QMenuBar>

#include "ScreenFrame.h"
#include "StandardMenus.h"

namespace vlt {

MainWindow::MainWindow(const MainWindowConfig& config, const AppIdentity& identity, ScreenFrame* frame,
                       const QIcon& icon)
    : frame_(frame)
{
    setObjectName(config.label);
    setWindowTitle(config.title);
    if (!icon.isNull())
        setWindowIcon(icon);
    setAcceptDrops(config.fileDropEnabled);

    installStandardMenus(*this, identity);
    setCentralWidget(frame_);

    // The configured sizes are those of the content; the menu bar comes on top of them.
    frame_->setMinimumSize(config.minimumInnerSize);
    // A native menu bar takes none of the window's height; otherwise its hinted height is added,
    // so 720 inner plus a 24-pixel bar gives 744.
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    resize(config.innerSize.width(), config.innerSize.height() + menuHeight);
    if (config.maximumInnerSize)
        frame_->setMaximumSize(*config.maximumInnerSize);

    // Starting from the current flags keeps every other hint; only these five change.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowMaximizeButtonHint, config.maximizable);
    flags.setFlag(Qt::WindowMinimizeButtonHint, config.minimizable);
    flags.setFlag(Qt::WindowCloseButtonHint, config.closable);
    flags.setFlag(Qt::WindowStaysOnTopHint, config.alwaysOnTop);
    flags.setFlag(Qt::FramelessWindowHint, !config.decorations);
    setWindowFlags(flags);
}

}  // namespace vlt
