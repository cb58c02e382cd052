/*
 * Builds the window's menu bar of File, Edit, View, Window and Help, and the About box that Help
 * opens. Items use the platform's standard key sequences where Qt names one, and the Edit items
 * come from an EditMenu built on that menu with the document history.
 */
#include "StandardMenus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include "AppIdentity.h"
#include "EditMenu.h"

namespace vlt {

void installStandardMenus(QMainWindow& window, const AppIdentity& identity, QUndoGroup& documentHistory)
{
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    QAction* close = file->addAction(QStringLiteral("Close Window"), &window, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("Quit %1").arg(identity.productName), qApp, &QApplication::quit);
    quit->setShortcut(QKeySequence::Quit);
    // The quit and about roles let the macOS menu bar move these items into the application menu.
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    // No pointer to the EditMenu is kept here; its items live in the Edit menu.
    new EditMenu(*edit, documentHistory);

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    QAction* fullScreen = view->addAction(QStringLiteral("Toggle Full Screen"), &window, [&window] {
        // XOR flips only the full-screen bit, leaving a maximized or minimized state as it was;
        // Zoom does the same with the maximized bit.
        window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
    });
    fullScreen->setShortcut(QKeySequence::FullScreen);

    QMenu* windowMenu = bar->addMenu(QStringLiteral("&Window"));
    QAction* minimize = windowMenu->addAction(QStringLiteral("Minimize"), &window, &QWidget::showMinimized);
    minimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    windowMenu->addAction(QStringLiteral("Zoom"), &window,
                          [&window] { window.setWindowState(window.windowState() ^ Qt::WindowMaximized); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    QAction* about = help->addAction(QStringLiteral("About %1").arg(identity.productName), &window,
                                     [&window, identity] { makeAboutBox(window, identity)->exec(); });
    about->setMenuRole(QAction::AboutRole);
}

// The box is a child of the window, yet the returned pointer owns it and deletes it when the
// caller is done.
std::unique_ptr<QMessageBox> makeAboutBox(QWidget& window, const AppIdentity& identity)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, identity.productName,
        QStringLiteral("%1\nVersion %2").arg(identity.productName, identity.version), QMessageBox::Ok, &window);
    // Plain text shows a name or version holding markup-like characters exactly as written.
    box->setTextFormat(Qt::PlainText);
    constexpr int ICON_SIZE = 64;
    // The window's own icon drawn at 64 by 64; a window without an icon gives a null pixmap.
    box->setIconPixmap(window.windowIcon().pixmap(ICON_SIZE, ICON_SIZE));
    return box;
}

}  // namespace vlt
