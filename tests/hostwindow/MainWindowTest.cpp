/*
 * Tests a MainWindow built from a ScreenFrame over fake host operations and an empty asset source:
 * its starting and smallest content size, its menu bar, and the About box that makeAboutBox makes.
 */
#include "MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "AppRoutes.h"
#include "EmptyAssetSource.h"
#include "FakeHostOperations.h"
#include "ScreenFrame.h"
#include "StandardMenus.h"
#include "Theme.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// Members initialise in declaration order, so the theme, host and config exist before the frame,
// and the frame before the window that takes it.
class MainWindowTest : public ::testing::Test {
protected:
    test::EmptyAssetSource assets;
    Theme theme{assets};
    test::FakeHostOperations host;
    MainWindowConfig config;
    ScreenFrame* frame = new ScreenFrame(ROUTES, host, theme);
    MainWindow window{config, appIdentity(), frame, frame->documentHistory(), QIcon()};
};

TEST_F(MainWindowTest, OpensAtTheConfiguredContentSizeAndCannotShrinkBelowTheMinimum)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Voltaria Mod Tool"));
    // The size checked is that of the content, not of the whole window with its menu bar.
    EXPECT_EQ(window.content()->size(), QSize(1280, 720));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(window.acceptDrops());

    // Asking for less than the minimum still leaves at least 600 by 400 of content.
    window.resize(100, 100);
    EXPECT_GE(window.content()->width(), 600);
    EXPECT_GE(window.content()->height(), 400);

    window.resize(3000, 2000);  // no maximum
    EXPECT_GT(window.content()->width(), 1280);
}

TEST_F(MainWindowTest, HasTheStandardMenus)
{
    QStringList titles;
    QStringList items;
    for (QAction* menuAction : window.menuBar()->actions()) {
        // Menu titles carry an ampersand for the mnemonic, removed before comparing.
        titles << menuAction->text().remove(u'&');
        for (QAction* item : menuAction->menu()->actions()) {
            if (!item->isSeparator())
                items << item->text();
        }
    }
    EXPECT_EQ(titles, (QStringList{u"File"_s, u"Edit"_s, u"View"_s, u"Window"_s, u"Help"_s}));
    // Only presence is checked, not the order or which menu holds an item.
    for (const char* expected : {"Close Window", "Quit Voltaria Mod Tool", "Undo", "Redo", "Cut", "Copy", "Paste",
                                 "Select All", "Toggle Full Screen", "Minimize", "Zoom", "About Voltaria Mod Tool"}) {
        EXPECT_TRUE(items.contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST_F(MainWindowTest, AboutBoxShowsNameVersionAndIconButNotTheDescription)
{
    QPixmap icon(32, 32);
    icon.fill(Qt::blue);
    // The icon set on the window here is the one the box is expected to show.
    window.setWindowIcon(QIcon(icon));
    const auto box = makeAboutBox(window, appIdentity());
    EXPECT_EQ(box->windowTitle(), u"Voltaria Mod Tool"_s);
    EXPECT_EQ(box->text(), u"Voltaria Mod Tool\nVersion 1.0.0"_s);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_FALSE(box->text().contains(appIdentity().description));
    EXPECT_FALSE(box->iconPixmap().isNull());
}

}  // namespace
}  // namespace vlt
