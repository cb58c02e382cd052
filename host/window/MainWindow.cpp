/*
 * Builds the program's one window from its configuration: object name, title, icon, drop
 * acceptance, the standard menus, the content as central widget, its sizes and the frame's buttons
 * and hints. The menus are installed before the window is sized, so the menu bar's height is known
 * when the configured content size is turned into a window size.
 */
#include "MainWindow.h"

#include <QMenuBar>

#include "StandardMenus.h"

namespace vlt {

MainWindow::MainWindow(const MainWindowConfig& config, const AppIdentity& identity, QWidget* content,
                       QUndoGroup& documentHistory, const QIcon& icon)
    : content_(content)
{
    setObjectName(config.label);
    setWindowTitle(config.title);
    if (!icon.isNull())
        setWindowIcon(icon);
    setAcceptDrops(config.fileDropEnabled);

    installStandardMenus(*this, identity, documentHistory);
    setCentralWidget(content_);

    // The configured sizes are those of the content; the menu bar comes on top of them.
    content_->setMinimumSize(config.minimumInnerSize);
    // A native menu bar lies outside the window and takes no height; otherwise its hinted height
    // is added, so a 720-high content under a 24-high bar resizes the window to 1280 by 744.
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    resize(config.innerSize.width(), config.innerSize.height() + menuHeight);
    if (config.maximumInnerSize)
        content_->setMaximumSize(*config.maximumInnerSize);

    // Starts from the current flags so that only these five hints change; decorations off makes
    // the window frameless.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowMaximizeButtonHint, config.maximizable);
    flags.setFlag(Qt::WindowMinimizeButtonHint, config.minimizable);
    flags.setFlag(Qt::WindowCloseButtonHint, config.closable);
    flags.setFlag(Qt::WindowStaysOnTopHint, config.alwaysOnTop);
    flags.setFlag(Qt::FramelessWindowHint, !config.decorations);
    setWindowFlags(flags);
}

}  // namespace vlt
