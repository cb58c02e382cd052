/*
 * Tests ScreenFrame, which maps route strings to factory functions and builds the current screen
 * from a ScreenContext that gives access to one shared ModStore. An unknown route gives an
 * ErrorScreen with 404, and a factory that throws or returns null gives 500. CountingScreen
 * observes the store while it lives, so the global counters show which screens are alive when the
 * store notifies. navigateTo only starts a switch, which happens in the event loop; the old screen
 * goes by deferred deletion while the store and its document remain.
 */
#include "ScreenFrame.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <stdexcept>

#include "EmptyAssetSource.h"
#include "ErrorScreen.h"
#include "FakeHostOperations.h"
#include "Theme.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// A screen that counts the store notifications it receives while it lives.
class CountingScreen : public QWidget {
public:
    explicit CountingScreen(ScreenContext& context, int* counter)
    {
        // The observation is a member, so it ends when the screen is destroyed; the counter is
        // captured by pointer.
        observation_ = context.store.observe([counter](const ModDocument*) { ++*counter; });
    }

private:
    ModStore::Observation observation_;
};

// Globals, because routes hold plain function pointers that cannot capture; SetUp resets them for
// each test.
int homeNotifications = 0;
int editNotifications = 0;

std::unique_ptr<QWidget> createHome(ScreenContext& c)
{
    return std::make_unique<CountingScreen>(c, &homeNotifications);
}
std::unique_ptr<QWidget> createEdit(ScreenContext& c)
{
    return std::make_unique<CountingScreen>(c, &editNotifications);
}
std::unique_ptr<QWidget> createThrowing(ScreenContext&)
{
    throw std::runtime_error("broken screen");
}
std::unique_ptr<QWidget> createNothing(ScreenContext&)
{
    return nullptr;
}

const std::array<Route, 4> ROUTES = {{
    {u"/", &createHome},
    {u"/edit", &createEdit},
    {u"/throws", &createThrowing},
    {u"/null", &createNothing},
}};

class ScreenFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        homeNotifications = 0;
        editNotifications = 0;
    }

    test::FakeHostOperations host;
    test::EmptyAssetSource assets;
    Theme theme{assets};
    ScreenFrame frame{ROUTES, host, theme};
};

TEST_F(ScreenFrameTest, RoutesThatCannotBeShownGiveTheErrorScreen)
{
    struct Case {
        const char* route;
        int status;
        const char* message;
    };
    // A trailing slash does not match "/edit", so it is not found.
    for (const Case& c : {Case{"/nothing", 404, "Not Found"}, Case{"/edit/", 404, "Not Found"},
                          Case{"/throws", 500, "Internal Error"}, Case{"/null", 500, "Internal Error"}}) {
        SCOPED_TRACE(c.route);
        frame.showRoute(QString::fromUtf8(c.route));
        auto* error = qobject_cast<ErrorScreen*>(frame.currentScreen());
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->status(), c.status);
        EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
    }
}

TEST_F(ScreenFrameTest, NavigationReplacesTheScreenButKeepsTheStore)
{
    frame.showRoute(QStringLiteral("/"));
    QPointer<QWidget> home = frame.currentScreen();
    ModDocument doc;
    doc.meta.name = QStringLiteral("Kept");
    frame.store().set(doc);
    // Two calls: one at registration with nothing held, one for the set.
    ASSERT_EQ(homeNotifications, 2);

    frame.navigateTo(u"/edit");
    // Screens start a navigation and do not wait for it.
    EXPECT_EQ(frame.currentRoute(), QStringLiteral("/"));
    QCoreApplication::processEvents();
    // The old screen is deleted by a deferred delete, which is sent explicitly here so that the
    // QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(frame.currentRoute(), QStringLiteral("/edit"));
    EXPECT_TRUE(home.isNull());
    EXPECT_EQ(frame.history(), (QStringList{u"/"_s, u"/edit"_s}));
    ASSERT_NE(frame.store().document(), nullptr);
    EXPECT_EQ(frame.store().document()->meta.name, QStringLiteral("Kept"));
    // One call, at registration, made with the document already held.
    EXPECT_EQ(editNotifications, 1);  // the new screen starts from the held document

    // The dropped screen no longer observes the store.
    frame.store().publish();
    // The home count stays at 2 because that screen and its observation are gone.
    EXPECT_EQ(homeNotifications, 2);
    EXPECT_EQ(editNotifications, 2);
}

}  // namespace
}  // namespace vlt
