/*
 * Checks layout helpers in real shown windows: a long label keeps seventy percent of its row, a
 * centred form row holds the form in the middle, and an overlay covers its window through resizes
 * and keeps clicks from the widget behind it until deleted. Each test waits for exposure before
 * reading geometry.
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include "FlexLayout.h"
#include "FormPanel.h"
#include "InstalledTheme.h"
#include "Overlay.h"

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
    // 350 is seventy percent of the 500 px row.
    EXPECT_GE(label->width(), 350);
    row.resize(800, 40);
    // Lets the layout apply the new size before the label's width is read; 560 is seventy percent
    // of 800.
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
    // 700 is seventy percent of the 1000 px page, and its centre sits at half that width.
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
    // Waits past the double-click interval so this click is not paired with the earlier one as a
    // double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 70));
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
}  // namespace vlt
