#include <QCheckBox>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "FlexLayout.h"
#include "FormPanel.h"
#include "InstalledTheme.h"
#include "Overlay.h"
#include "WidgetFollower.h"

namespace vlt {
namespace {

TEST(LayoutHelperTest, LongLabelKeepsSeventyPercentOfItsRowAsTheRowResizes)
{
    QWidget row;
    QHBoxLayout* layout = makeRow(&row);
    auto* label = new QLabel(QStringLiteral("Has associated research"), &row);
    makeLabelLong(label);
    layout->addWidget(label);
    layout->addWidget(new QCheckBox(&row));
    row.resize(500, 40);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    EXPECT_GE(label->width(), 350);
    row.resize(800, 40);
    QCoreApplication::processEvents();
    EXPECT_GE(label->width(), 560);
}

TEST(LayoutHelperTest, CentredFormTakesSeventyPercentOfTheWidth)
{
    test::installedTheme();
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new FormPanel;
    form->addField(QStringLiteral("Mod name"), new QLabel(QStringLiteral("value")));
    column->addLayout(centredFormRow(form));
    page.resize(1000, 600);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_NEAR(form->width(), 700, 2);
    EXPECT_NEAR(form->geometry().center().x(), 500, 2);
    EXPECT_EQ(form->y(), 8);
}

TEST(OverlayTest, CoversItsWindowAndKeepsThePointerFromWhatIsBehind)
{
    QWidget window;
    window.resize(400, 300);
    auto* button = new QPushButton(QStringLiteral("Behind"), &window);
    button->setGeometry(50, 50, 100, 40);
    QSignalSpy clicks(button, &QPushButton::clicked);
    auto* overlay = new Overlay(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(overlay->geometry(), window.rect());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 70));
    EXPECT_EQ(clicks.count(), 0);

    window.resize(640, 480);
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay->geometry(), window.rect());

    // Clicks go through the window, which hands them to whatever is under the pointer.
    delete overlay;
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 70));
    EXPECT_EQ(clicks.count(), 1);
}

// What happens to the followed widget, and what its follower hears of it.
TEST(WidgetFollowerTest, ReportsEachChangeOfTheWidgetAsItHappens)
{
    using Change = WidgetFollower::Change;
    QWidget window;
    window.resize(400, 300);
    auto* target = new QWidget(&window);
    target->setGeometry(10, 10, 50, 50);
    auto* sibling = new QWidget(&window);
    auto* elsewhere = new QWidget(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    std::vector<Change> heard;
    const WidgetFollower::Changes everything =
        WidgetFollower::Geometry | WidgetFollower::Visibility | WidgetFollower::Restacked | WidgetFollower::Reparented |
        WidgetFollower::PointerEntered | WidgetFollower::PointerLeft | WidgetFollower::Gone;
    auto* follower =
        new WidgetFollower(target, everything, &window, [&heard](Change change) { heard.push_back(change); });
    const QPointF at(5, 5);
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<Change> expected;
    } cases[] = {
        {"moved", [&] { target->move(20, 20); }, {WidgetFollower::Moved}},
        {"resized", [&] { target->resize(60, 40); }, {WidgetFollower::Resized}},
        {"placed anew", [&] { target->setGeometry(0, 0, 30, 30); }, {WidgetFollower::Moved, WidgetFollower::Resized}},
        {"the same place again", [&] { target->setGeometry(0, 0, 30, 30); }, {}},
        {"hidden", [&] { target->hide(); }, {WidgetFollower::Hidden}},
        {"shown", [&] { target->show(); }, {WidgetFollower::Shown}},
        {"hidden with its parent", [&] { window.hide(); }, {WidgetFollower::Hidden}},
        {"shown with its parent", [&] { window.show(); }, {WidgetFollower::Shown}},
        {"raised", [&] { target->raise(); }, {WidgetFollower::Restacked}},
        {"stacked under a sibling", [&] { target->stackUnder(sibling); }, {WidgetFollower::Restacked}},
        {"entered",
         [&] {
             QEnterEvent enter(at, at, target->mapToGlobal(at));
             QCoreApplication::sendEvent(target, &enter);
         },
         {WidgetFollower::PointerEntered}},
        {"left",
         [&] {
             QEvent leave(QEvent::Leave);
             QCoreApplication::sendEvent(target, &leave);
         },
         {WidgetFollower::PointerLeft}},
        {"a sibling moved", [&] { sibling->move(100, 100); }, {}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        heard.clear();
        step.act();
        EXPECT_EQ(heard, step.expected);
    }

    heard.clear();
    target->setParent(elsewhere);
    EXPECT_EQ(std::ranges::count(heard, WidgetFollower::Reparented), 1);

    // Stopped, it hears nothing more, not even the widget's end.
    follower->stop();
    EXPECT_EQ(follower->target(), nullptr);
    heard.clear();
    target->move(1, 1);
    delete target;
    EXPECT_TRUE(heard.empty());
}

TEST(WidgetFollowerTest, HearsOnlyWhatItFollowsAndTheWidgetsEndOnce)
{
    using Change = WidgetFollower::Change;
    QWidget window;
    window.resize(200, 200);
    auto* target = new QWidget(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    std::vector<Change> heard;
    auto* follower = new WidgetFollower(target, WidgetFollower::Resized | WidgetFollower::Gone, &window,
                                        [&heard](Change change) { heard.push_back(change); });
    target->move(30, 30);
    target->hide();
    target->show();
    target->raise();
    target->resize(70, 70);
    EXPECT_EQ(heard, std::vector<Change>{WidgetFollower::Resized});

    heard.clear();
    delete target;
    EXPECT_EQ(heard, std::vector<Change>{WidgetFollower::Gone});
    EXPECT_EQ(follower->target(), nullptr);

    // A follower goes with its owner and leaves the widget it watched alone.
    auto* survivor = new QWidget(&window);
    auto* owner = new QObject;
    new WidgetFollower(survivor, WidgetFollower::Geometry, owner, [&heard](Change change) { heard.push_back(change); });
    delete owner;
    heard.clear();
    survivor->move(5, 5);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace vlt
