#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "InstalledTheme.h"
#include "PaintedTooltip.h"
#include "Tooltip.h"
#include "TooltipBubble.h"
#include "TooltipController.h"
#include "TooltipGeometry.h"

namespace vlt {
namespace {

TEST(TooltipGeometryTest, EachPlacementPutsBubbleAndArrowWhereTheyBelong)
{
    const QRect element(100, 200, 40, 30);  // centre x 120, bottom edge at 230
    const QSize bubble(80, 20);
    struct Case {
        TooltipPlacement placement;
        QRect bubble;
        QPoint arrowTip;
        int arrowBaseY;
    };
    const Case cases[] = {
        // Above, left edges aligned, 6 px higher than the top; the arrow's tip on the top edge.
        {TooltipPlacement::Above, QRect(100, 174, 80, 20), QPoint(120, 200), 194},
        {TooltipPlacement::Center, QRect(100, 174, 80, 20), QPoint(120, 200), 194},
        // Moved down by its own height plus 6 px from the top; the arrow points up below the element.
        {TooltipPlacement::Below, QRect(100, 226, 80, 20), QPoint(120, 230), 236},
        // Centred on the element's left edge.
        {TooltipPlacement::LeftEdge, QRect(60, 174, 80, 20), QPoint(120, 200), 194},
        // Only half the arrow's height above an absolutely placed element.
        {TooltipPlacement::Absolute, QRect(100, 177, 80, 20), QPoint(120, 200), 194},
    };
    for (const Case& c : cases) {
        const TooltipGeometry geometry = tooltipGeometry(element, bubble, c.placement);
        EXPECT_EQ(geometry.bubble, c.bubble) << int(c.placement);
        ASSERT_EQ(geometry.arrow.size(), 3);
        EXPECT_EQ(geometry.arrow[0], c.arrowTip) << int(c.placement);
        EXPECT_EQ(geometry.arrow[1], QPoint(114, c.arrowBaseY)) << int(c.placement);
        EXPECT_EQ(geometry.arrow[2], QPoint(126, c.arrowBaseY)) << int(c.placement);
    }
}

TEST(TooltipGeometryTest, ABubbleBelowTallerThanItsElementStaysOnItsArrow)
{
    // A box of the first row with a long tooltip (its overlaps listed): the bubble begins where
    // the arrow ends, not its own height below the box's top.
    const QRect element(100, 200, 84, 84);
    const TooltipGeometry tall = tooltipGeometry(element, QSize(120, 130), TooltipPlacement::Below);
    EXPECT_EQ(tall.arrow[1].y(), 290);
    EXPECT_EQ(tall.bubble.top(), 290);
    // One as tall as the box or shorter stays where its height puts it.
    EXPECT_EQ(tooltipGeometry(element, QSize(120, 84), TooltipPlacement::Below).bubble.top(), 290);
    EXPECT_EQ(tooltipGeometry(element, QSize(120, 60), TooltipPlacement::Below).bubble.top(), 266);
}

// An element much wider than its bubble (a field with its caption): the arrow lies over the
// bubble, along its straight edge, at every placement.
TEST(TooltipGeometryTest, TheArrowAlwaysLiesOverItsBubble)
{
    const QSize bubbles[] = {{80, 20}, {30, 40}, {12, 20}, {200, 60}};
    const QRect elements[] = {{100, 200, 40, 30}, {100, 200, 300, 30}, {100, 200, 2, 2}, {0, 0, 1000, 80}};
    for (const TooltipPlacement placement :
         {TooltipPlacement::Above, TooltipPlacement::Below, TooltipPlacement::LeftEdge, TooltipPlacement::Absolute}) {
        for (const QRect& element : elements) {
            for (const QSize& size : bubbles) {
                const TooltipGeometry geometry = tooltipGeometry(element, size, placement);
                const int left = geometry.bubble.left();
                const int right = geometry.bubble.left() + geometry.bubble.width();
                for (const QPoint& point : geometry.arrow) {
                    EXPECT_GE(point.x(), left) << int(placement) << " " << element.width() << " " << size.width();
                    EXPECT_LE(point.x(), right) << int(placement) << " " << element.width() << " " << size.width();
                }
            }
        }
    }
    // Where it can, it stays at the element's middle; else as near it as the corner lets it.
    EXPECT_EQ(tooltipGeometry(QRect(100, 200, 40, 30), QSize(80, 20), TooltipPlacement::Above).arrow[0].x(), 120);
    EXPECT_EQ(tooltipGeometry(QRect(100, 200, 300, 30), QSize(80, 20), TooltipPlacement::Above).arrow[0].x(),
              100 + 80 - TOOLTIP_RADIUS - TOOLTIP_ARROW_HEIGHT);
}

TEST(TooltipGeometryTest, BubbleWrapsAtAQuarterOfTheWindowHeight)
{
    QFont font = test::installedTheme().font(12, 300);
    const int lineHeight = QFontMetrics(font).height();
    const QString shortText = QStringLiteral("Short");
    const QString longText =
        QStringLiteral("A research entry whose description runs well past the width of any bubble");

    EXPECT_EQ(tooltipMaxWidth(720), 180);
    EXPECT_EQ(tooltipMaxWidth(400), 100);

    const QSize natural = tooltipBubbleSize(shortText, font, 180);
    EXPECT_LT(natural.width(), 180);
    EXPECT_LT(natural.height(), 2 * lineHeight + 8);

    const QSize wrapped = tooltipBubbleSize(longText, font, 180);
    EXPECT_LE(wrapped.width(), 180);
    EXPECT_GE(wrapped.height(), 3 * lineHeight + 8);

    // Line breaks stay: three lines even though each is short.
    const QSize lines = tooltipBubbleSize(QStringLiteral("Year: 1990\nX: 4\nY: 7"), font, 180);
    EXPECT_GE(lines.height(), 3 * lineHeight + 8);
    EXPECT_LT(lines.height(), 4 * lineHeight + 8);

    // A word longer than the limit does not widen the bubble.
    EXPECT_LE(tooltipBubbleSize(QString(400, u'W'), font, 180).width(), 180);
}

class TooltipWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::installedTheme();
        window_.resize(1200, 720);
        button_ = new QPushButton(QStringLiteral("Hover me"), &window_);
        button_->setGeometry(300, 300, 120, 40);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    TooltipBubble* bubble() const
    {
        const TooltipController* controller = TooltipController::of(button_);
        return controller ? controller->bubble() : nullptr;
    }

    QWidget window_;
    QPushButton* button_ = nullptr;
};

TEST_F(TooltipWidgetTest, FadesInOverTheElementAndOutWhenThePointerLeaves)
{
    attachTooltip(button_, QStringLiteral("Has associated research"));
    ASSERT_NE(TooltipController::of(button_), nullptr);
    EXPECT_EQ(bubble(), nullptr);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button_, &enter);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_TRUE(bubble()->isVisible());
    EXPECT_EQ(bubble()->parentWidget(), &window_);
    EXPECT_TRUE(bubble()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(bubble()->geometryInWindow().bubble.bottom() + 1, 300 - 6);
    EXPECT_EQ(bubble()->geometryInWindow().bubble.left(), 300);
    EXPECT_EQ(bubble()->graphicsEffect(), nullptr);
    EXPECT_LT(bubble()->opacity(), 0.5);  // starts transparent and fades
    EXPECT_TRUE(QTest::qWaitFor([&] { return bubble()->opacity() == 1.0; }, 2000));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button_, &leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bubble()->isVisible(); }, 2000));
}

// The page scrolls under a pointer that stays where it is: the bubble follows its element while
// the element is under the pointer, and goes as soon as it no longer is.
TEST_F(TooltipWidgetTest, GoesAsSoonAsItsElementScrollsFromUnderThePointer)
{
    auto* page = new QScrollArea(&window_);
    page->setGeometry(600, 100, 400, 300);
    auto* content = new QWidget;
    content->resize(380, 1200);
    auto* field = new QPushButton(QStringLiteral("Max clock"), content);
    field->setGeometry(20, 100, 300, 40);
    page->setWidget(content);
    page->show();
    attachTooltip(field, QStringLiteral("Highest supported clock speed"));
    const auto* controller = TooltipController::of(field);

    QTest::mouseMove(field, QPoint(150, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->bubble() && controller->bubble()->isVisible(); }, 2000));
    const TooltipBubble* shown = controller->bubble();
    const int top = shown->geometryInWindow().bubble.top();

    // A little: still under the pointer, the bubble moves with it.
    page->verticalScrollBar()->setValue(5);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->geometryInWindow().bubble.top(), top - 5);
    // Away: it fades out without the pointer moving.
    page->verticalScrollBar()->setValue(300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->isVisible(); }, 2000));

    // Back and over it again, it shows again.
    page->verticalScrollBar()->setValue(0);
    QTest::mouseMove(&window_, QPoint(5, 5));
    QTest::mouseMove(field, QPoint(150, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown->isVisible() && shown->opacity() == 1.0; }, 2000));
}

TEST_F(TooltipWidgetTest, WidthCapFollowsTheWindowHeightNotItsWidth)
{
    const QString text = QStringLiteral("Unlocks the package in the research tree once its predecessor is done");
    attachTooltip(button_, text, TooltipPlacement::Below);
    EXPECT_EQ(TooltipController::of(button_)->placement(), TooltipPlacement::Below);
    showTooltipNow(button_);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_LE(bubble()->geometryInWindow().bubble.width(), 180);
    const int wrappedHeight = bubble()->geometryInWindow().bubble.height();

    // Twice as wide: the cap stays. Taller: it grows and the text needs fewer lines.
    window_.resize(2400, 720);
    showTooltipNow(button_);
    EXPECT_LE(bubble()->geometryInWindow().bubble.width(), 180);
    window_.resize(1200, 2000);
    showTooltipNow(button_);
    EXPECT_GT(bubble()->geometryInWindow().bubble.width(), 180);
    EXPECT_LT(bubble()->geometryInWindow().bubble.height(), wrappedHeight);
}

TEST(TooltipPageTest, WidthCapIsAQuarterOfThePageBelowTheMenuBar)
{
    test::installedTheme();
    QMainWindow shell;
    shell.menuBar()->addMenu(QStringLiteral("File"));
    auto* page = new QWidget;
    auto* element = new QPushButton(QStringLiteral("Hover me"), page);
    element->setGeometry(300, 300, 120, 40);
    shell.setCentralWidget(page);
    // The page is 720 high under a menu bar: bubbles are at most 180 wide, as without one.
    shell.resize(1200, 720);
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
    shell.resize(1200, 720 + shell.menuBar()->height());
    QCoreApplication::processEvents();
    ASSERT_EQ(page->height(), 720);
    attachTooltip(element, QString(60, u'W'));
    showTooltipNow(element);
    const TooltipBubble* bubble = TooltipController::of(element)->bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->geometryInWindow().bubble.width(), 180);
}

TEST_F(TooltipWidgetTest, TheTextIsTheWidgetsAccessibleDescription)
{
    attachTooltip(button_, QStringLiteral("Earliest year the package can be researched"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button_)->text(QAccessible::Description),
              QStringLiteral("Earliest year the package can be researched"));
    attachTooltip(button_, QStringLiteral("Line one\nLine two"));
    EXPECT_EQ(button_->accessibleDescription(), QStringLiteral("Line one\nLine two"));
    attachTooltip(button_, QString());
    EXPECT_TRUE(button_->accessibleDescription().isEmpty());

    // A description of the widget's own is left alone.
    button_->setAccessibleDescription(QStringLiteral("Own words"));
    attachTooltip(button_, QStringLiteral("Tooltip"));
    EXPECT_EQ(button_->accessibleDescription(), QStringLiteral("Own words"));
}

TEST_F(TooltipWidgetTest, ReplacingAndRemovingTheText)
{
    attachTooltip(button_, QStringLiteral("<b>not bold</b>"), TooltipPlacement::LeftEdge);
    attachTooltip(button_, QStringLiteral("<i>second</i>"), TooltipPlacement::Absolute);
    EXPECT_EQ(tooltipText(button_), QStringLiteral("<i>second</i>"));
    EXPECT_EQ(TooltipController::of(button_)->placement(), TooltipPlacement::Absolute);
    showTooltipNow(button_);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(bubble()->text(), QStringLiteral("<i>second</i>"));

    attachTooltip(button_, QString());
    EXPECT_EQ(TooltipController::of(button_), nullptr);
    EXPECT_EQ(window_.findChildren<TooltipBubble*>().size(), 0);
}

TEST_F(TooltipWidgetTest, PaintedItemsShowTheBubbleAtTheirRectangle)
{
    // A canvas placed inside the window; its items are rectangles in its own coordinates.
    auto* canvas = new QWidget(&window_);
    canvas->setGeometry(200, 100, 600, 400);
    canvas->show();
    const auto paintedBubble = [&]() -> TooltipBubble* {
        const PaintedTooltip* tooltip = PaintedTooltip::of(canvas);
        return tooltip ? tooltip->bubble() : nullptr;
    };

    showTooltipAt(canvas, QRect(50, 60, 40, 30), QStringLiteral("First box"));
    ASSERT_NE(paintedBubble(), nullptr);
    TooltipBubble* shown = paintedBubble();
    EXPECT_EQ(shown->parentWidget(), &window_);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), QStringLiteral("First box"));
    EXPECT_EQ(shown->geometryInWindow().bubble.left(), 250);
    EXPECT_EQ(shown->geometryInWindow().bubble.bottom() + 1, 160 - 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->opacity() == 1.0; }, 2000));

    // The pointer moving within the same item does not restart the fade.
    showTooltipAt(canvas, QRect(50, 60, 40, 30), QStringLiteral("First box"));
    EXPECT_EQ(shown->opacity(), 1.0);

    // Another item moves the same bubble there, below it when asked.
    showTooltipAt(canvas, QRect(300, 0, 40, 30), QStringLiteral("Second box"), TooltipPlacement::Below);
    EXPECT_EQ(paintedBubble(), shown);
    EXPECT_EQ(shown->text(), QStringLiteral("Second box"));
    EXPECT_EQ(shown->geometryInWindow().arrow[0], QPoint(520, 130));
    EXPECT_GT(shown->geometryInWindow().arrow[1].y(), 130);  // pointing up at the item's lower edge

    hideTooltip(canvas);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->isVisible(); }, 2000));

    // Shown at once for pictures; gone when the pointer leaves the canvas, or with an empty text.
    showTooltipAtNow(canvas, QRect(0, 0, 10, 10), QStringLiteral("Third"));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->opacity(), 1.0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(canvas, &leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->isVisible(); }, 2000));
    showTooltipAtNow(canvas, QRect(0, 0, 10, 10), QStringLiteral("Third"));
    showTooltipAt(canvas, QRect(0, 0, 10, 10), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->isVisible(); }, 2000));

    // The bubble goes with its canvas.
    delete canvas;
    EXPECT_EQ(window_.findChildren<TooltipBubble*>().size(), 0);
}

}  // namespace
}  // namespace vlt
