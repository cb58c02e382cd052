#include "MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "AssetSource.h"
#include "HostOperations.h"
#include "Routes.h"
#include "ScreenFrame.h"
#include "Theme.h"

namespace vlt {
namespace {

class NoAssets : public AssetSource {
public:
    std::optional<QByteArray> load(QStringView) const override { return std::nullopt; }
};

class SilentHost : public HostOperations {
public:
    void openFileDialog(const FileDialogOptions&, QObject*, HostCallback<std::optional<QString>>) override {}
    void saveFileDialog(const FileDialogOptions&, QObject*, HostCallback<std::optional<QString>>) override {}
    void readFileText(const QString&, QObject*, HostCallback<QString>) override {}
    void writeFileText(const QString&, const QByteArray&, QObject*, HostCallback<HostDone>) override {}
    void appVersion(QObject*, HostCallback<QString>) override {}
    void openExternalLink(const QString&) override {}
};

class MainWindowTest : public ::testing::Test {
protected:
    NoAssets assets;
    Theme theme{assets};
    SilentHost host;
    MainWindowConfig config;
    MainWindow window{config, appIdentity(), new ScreenFrame(ROUTES, host, theme), QIcon()};
};

TEST_F(MainWindowTest, OpensAtTheConfiguredContentSizeAndCannotShrinkBelowTheMinimum)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Voltaria Mod Tool"));
    EXPECT_EQ(window.frame()->size(), QSize(1280, 720));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(window.acceptDrops());

    window.resize(100, 100);
    EXPECT_GE(window.frame()->width(), 600);
    EXPECT_GE(window.frame()->height(), 400);

    window.resize(3000, 2000);  // no maximum
    EXPECT_GT(window.frame()->width(), 1280);
}

TEST_F(MainWindowTest, HasTheStandardMenus)
{
    QStringList titles;
    QStringList items;
    for (QAction* menuAction : window.menuBar()->actions()) {
        titles << menuAction->text().remove(u'&');
        for (QAction* item : menuAction->menu()->actions()) {
            if (!item->isSeparator())
                items << item->text();
        }
    }
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Window", "Help"}));
    for (const char* expected : {"Close Window", "Quit Voltaria Mod Tool", "Undo", "Redo", "Cut", "Copy", "Paste",
                                 "Select All", "Toggle Full Screen", "Minimize", "Zoom",
                                 "About Voltaria Mod Tool"}) {
        EXPECT_TRUE(items.contains(QString::fromUtf8(expected))) << expected;
    }
}

}  // namespace
}  // namespace vlt
