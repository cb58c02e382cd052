// The screens inside the real frame and route table: where their buttons lead.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AppRoutes.h"
#include "ErrorScreen.h"
#include "HomeScreen.h"
#include "NewModScreen.h"
#include "ScreenFrame.h"
#include "ScreenTestKit.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

using test::deliverPendingAnswers;

// Builds the real ScreenFrame on the app's ROUTES with the kit's host and theme, starting at home,
// so each test follows buttons across screens the way the app routes them.
class ScreenFlowTest : public ::testing::Test {
protected:
    ScreenFlowTest()
    {
        frame.resize(1280, 720);
        frame.show();
        frame.showRoute(QStringLiteral("/"));
    }

    // Looks only inside the screen now shown, so a name is found on the current route alone.
    template <typename T>
    T* find(const char* name) const
    {
        return frame.currentScreen()->findChild<T*>(QLatin1String(name));
    }
    // A missing button ends the test; a click also delivers pending host answers, so any load or
    // confirm it starts has finished before the next step.
    void click(const char* buttonName)
    {
        auto* button = find<QPushButton>(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        QTest::mouseClick(button, Qt::LeftButton);
        deliverPendingAnswers();
    }

    test::ScreenTestKit kit;  // its store is unused: the frame holds the one that counts
    ScreenFrame frame{ROUTES, kit.host, kit.theme};
};

TEST_F(ScreenFlowTest, NewModFromHomeToTheEditorAndBackToContinue)
{
    ASSERT_NE(qobject_cast<HomeScreen*>(frame.currentScreen()), nullptr);
    click("homeNewModButton");
    ASSERT_EQ(frame.currentRoute(), QStringLiteral("/new"));
    ASSERT_NE(qobject_cast<NewModScreen*>(frame.currentScreen()), nullptr);

    QTest::keyClicks(find<QLineEdit>("newModName"), QStringLiteral("Fresh"));
    QTest::keyClicks(find<QLineEdit>("newModAuthor"), QStringLiteral("Ann"));
    QTest::keyClicks(find<QLineEdit>("newModVersion"), QStringLiteral("0.1"));
    QTest::keyClick(find<QLineEdit>("newModVersion"), Qt::Key_Return);
    deliverPendingAnswers();
    EXPECT_EQ(frame.currentRoute(), QStringLiteral("/edit"));
    ASSERT_NE(frame.store().document(), nullptr);
    EXPECT_EQ(frame.store().document()->meta.name, QStringLiteral("Fresh"));

    // Showing home directly still adds to the history, which is why home appears twice in the
    // expected list.
    frame.showRoute(QStringLiteral("/"));
    auto* continueButton = find<QPushButton>("homeContinueButton");
    ASSERT_NE(continueButton, nullptr);
    EXPECT_TRUE(continueButton->isVisible());
    click("homeContinueButton");
    EXPECT_EQ(frame.history(), (QStringList{u"/"_s, u"/new"_s, u"/edit"_s, u"/"_s, u"/edit"_s}));
}

TEST_F(ScreenFlowTest, CancellingANewModKeepsTheLoadedOne)
{
    kit.host.openDialogAnswers.push_back(std::optional<QString>(QStringLiteral("/m.vltmod")));
    // A short file text the fake host returns for the load; the loaded mod is named Loaded.
    kit.host.readAnswers.push_back(QStringLiteral("[Author: A][Name: Loaded][Mod Version: 1][Supported Version: "
                                                  "0.2.12][Tool Version: 1.0.0]\n--x--\nPackages{"));
    click("homeLoadButton");
    EXPECT_EQ(frame.currentRoute(), QStringLiteral("/edit"));
    frame.showRoute(QStringLiteral("/"));
    click("homeNewModButton");
    // Cancelling the new mod must leave the loaded document in the frame's store, so home still
    // offers Continue with the loaded mod's text.
    click("newModCancel");
    EXPECT_EQ(frame.currentRoute(), QStringLiteral("/"));
    auto* continueButton = find<QPushButton>("homeContinueButton");
    ASSERT_NE(continueButton, nullptr);
    EXPECT_EQ(continueButton->text(), QStringLiteral("Continue Editing Loaded"));
}

}  // namespace
}  // namespace vlt
