// The editor from the keyboard alone: where the focus goes as forms and the preview open and
// close, Escape, and the table's current row through edits, sorts and additions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "EditorSideMenu.h"
#include "EditorTestKit.h"
#include "ModSettingsForm.h"
#include "NotificationDialog.h"
#include "NumberField.h"
#include "PackageForm.h"
#include "PackageHeaderView.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "RemovalNotice.h"
#include "ResearchArea.h"
#include "ResearchCanvas.h"
#include "ResearchPreview.h"
#include "SideMenuEntry.h"
#include "SmoothScroll.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;
using test::chip;
using test::chipsMod;
using test::deliverPendingAnswers;
using test::namesOf;

class EditorKeyboardTest : public test::ShownEditorTest {
protected:
    QWidget* focused() const { return QApplication::focusWidget(); }
    PackageTableView* view() const { return screen->table()->view(); }
    int currentRow() const { return screen->table()->currentRow(); }
    SideMenuEntry* entry(EditorSideMenu::Entry which) const { return screen->sideMenu()->entry(which); }
    const ModDocument& document() { return *kit.store.document(); }
};

TEST_F(EditorKeyboardTest, TheKeyboardComesBackToTheRowOfTheCommittedPackage)
{
    open(chipsMod({chip(u"2 pin A"_s, 30), chip(u"20 pin B"_s, 10), chip(u"30 pin C"_s, 20)}));
    ASSERT_EQ(focused(), view());

    // Open the third row: the form starts in its first field; Escape leaves it.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    EXPECT_EQ(focused()->objectName(), u"packageType"_s);
    press(Qt::Key_Escape);
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 2);

    // Sort by cost from the titles: the current row stays on "30 pin C", now the second.
    press(Qt::Key_Backtab);
    ASSERT_EQ(focused(), view()->packageHeader());
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    EXPECT_EQ(screen->controller().sortKey(), u"cost"_s);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(screen->controller().rowList()[1].package.name, u"30 pin C"_s);

    // Make it the cheapest and save: it moves to the top, and the keyboard with it, so a
    // Delete then removes the package just edited.
    press(Qt::Key_Return);
    test::retype(child<QWidget>(screen->packageForm(), "cost"), u"5"_s);
    child<QWidget>(screen->packageForm(), "packageConfirm")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 0);
    EXPECT_EQ(screen->controller().rowList()[0].package.name, u"30 pin C"_s);
    press(Qt::Key_Delete);
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"2 pin A"_s, u"20 pin B"_s}));
}

TEST_F(EditorKeyboardTest, AddingThenCancellingLeavesTheKeyboardOnTheNewPackage)
{
    open(chipsMod({chip(u"2 pin A"_s, 30), chip(u"20 pin B"_s, 10)}));
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), view()->addButton());
    press(Qt::Key_Return);
    ASSERT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 2);
    EXPECT_EQ(screen->controller().rowList()[2].package.name, u"14 pin DIP"_s);
}

// The row the keyboard is on shows it, however the user got there.
TEST_F(EditorKeyboardTest, TheRowWithTheKeyboardShowsItAfterAFormOpenedByAClickOrTheFirstCommit)
{
    open(chipsMod({chip(u"2 pin A"_s, 30), chip(u"20 pin B"_s, 10), chip(u"30 pin C"_s, 20)}));
    const auto clickRow = [this](int row) {
        const QModelIndex index = view()->model()->index(row, 2);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(index).center());
        deliverPendingAnswers();
    };
    clickRow(1);
    ASSERT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    press(Qt::Key_Escape);
    ASSERT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(view()->rowState().focusRow, 1);
    // Delete removes the row that shows the keyboard.
    press(Qt::Key_Delete);
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"2 pin A"_s, u"30 pin C"_s}));

    // The first package of an empty mod, added from its button and committed.
    kit.store.set(chipsMod({}, QList<ResearchRecord>()));
    deliverPendingAnswers();
    test::click(view()->addButton());
    deliverPendingAnswers();
    ASSERT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    test::retype(child<QWidget>(screen->packageForm(), "pinCount"), u"42"_s);  // the base game has "14 pin DIP"
    child<QWidget>(screen->packageForm(), "packageConfirm")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_EQ(screen->controller().mode(), EditorMode::None) << screen->controller().notifText().toStdString();
    ASSERT_EQ(document().packages.size(), 1);
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 0);
    EXPECT_EQ(view()->rowState().focusRow, 0);
}

// After Delete the keyboard is on the row that took the removed one's place, or on the one above
// when the last went; the table's own Delete and a click on a row's bin alike.
TEST_F(EditorKeyboardTest, AfterARemovalTheKeyboardIsOnTheRowThatTookItsPlace)
{
    open(chipsMod({chip(u"2 pin A"_s, 30), chip(u"20 pin B"_s, 10), chip(u"30 pin C"_s, 20), chip(u"40 pin D"_s, 5)}));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(currentRow(), 2);
    press(Qt::Key_Delete);
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"2 pin A"_s, u"20 pin B"_s, u"40 pin D"_s}));
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 2);
    EXPECT_EQ(view()->rowState().focusRow, 2);
    // The last: the one above.
    press(Qt::Key_Delete);
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"2 pin A"_s, u"20 pin B"_s}));
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(view()->rowState().focusRow, 1);

    // The bin of the first row, clicked: the keyboard goes to the row now first.
    const QModelIndex bin = view()->model()->index(0, view()->model()->columnCount() - 1);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(bin).center());
    deliverPendingAnswers();
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"20 pin B"_s}));
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 0);
    EXPECT_EQ(view()->rowState().focusRow, 0);

    // The only one: the add button takes the keyboard.
    press(Qt::Key_Delete);
    EXPECT_TRUE(document().packages.isEmpty());
    EXPECT_EQ(focused(), view()->addButton());
}

// The Undo of the removal notice, pressed from the keyboard: as the notice leaves, the keyboard
// goes to the table at once, on the row of the package that came back.
TEST_F(EditorKeyboardTest, TheNoticesUndoHandsTheKeyboardToTheRowThatCameBack)
{
    open(chipsMod({chip(u"2 pin A"_s, 30), chip(u"20 pin B"_s, 10), chip(u"30 pin C"_s, 20)}));
    press(Qt::Key_Down);
    press(Qt::Key_Delete);
    ASSERT_TRUE(screen->controller().removedItem().has_value());
    QPushButton* undo = screen->removalNotice()->undoButton();
    undo->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), undo);
    press(Qt::Key_Space);
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"2 pin A"_s, u"20 pin B"_s, u"30 pin C"_s}));
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(view()->rowState().focusRow, 1);

    // Sorted by cost, "20 pin B" comes back first; the notice leaving as its time runs out
    // hands the keyboard to the row that took the removed one's place.
    screen->controller().headerClicked(u"cost"_s);
    press(Qt::Key_Delete);  // the row the keyboard is on, "20 pin B"
    ASSERT_TRUE(screen->controller().removedItem().has_value());
    undo->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_EQ(screen->controller().rowList()[0].package.name, u"20 pin B"_s);
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 0);

    press(Qt::Key_Down);
    press(Qt::Key_Delete);  // "30 pin C", the second by cost
    undo->setFocus(Qt::TabFocusReason);
    screen->controller().undoTimer()->setInterval(1);
    screen->controller().undoTimer()->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->controller().removedItem(); }, 2000));
    EXPECT_EQ(focused(), view());
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(screen->controller().rowList()[1].package.name, u"2 pin A"_s);
}

TEST_F(EditorKeyboardTest, SettingsOpenInTheModNameAndEscapeGoesBackToTheTable)
{
    open(chipsMod({chip(u"2 pin A"_s, 30)}));
    entry(EditorSideMenu::Entry::Settings)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->controller().mode() == EditorMode::EditMeta; }, 2000));
    EXPECT_EQ(focused()->objectName(), u"settingsName"_s);
    press(Qt::Key_End);
    QTest::keyClicks(focused(), u" 2"_s);
    press(Qt::Key_Escape);
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_EQ(document().meta.name, u"Chips"_s);
    EXPECT_EQ(focused(), view());

    // From the side menu, Escape closes the form too, and the keyboard goes to the table.
    entry(EditorSideMenu::Entry::Settings)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->controller().mode() == EditorMode::EditMeta; }, 2000));
    entry(EditorSideMenu::Entry::Settings)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Escape);
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_EQ(focused(), view());
}

TEST_F(EditorKeyboardTest, ThePreviewTakesTheKeysAndShowsItForTheKeyboardOnly)
{
    open(chipsMod({chip(u"2 pin A"_s, 30)}));
    entry(EditorSideMenu::Entry::Preview)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->controller().mode() == EditorMode::Preview; }, 2000));
    ResearchPreview* preview = screen->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(focused(), preview->canvas());  // the drawing area's keys
    EXPECT_TRUE(preview->drawingPanel()->showsFocus());
    press(Qt::Key_End);
    preview->drawingArea()->findChild<SmoothScroll*>()->finish();
    EXPECT_EQ(preview->drawingArea()->horizontalScrollBar()->value(),
              preview->drawingArea()->horizontalScrollBar()->maximum());
    press(Qt::Key_Escape);
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_EQ(focused(), view());

    // Asked for with the pointer, it still takes the keys but shows no ring.
    test::click(entry(EditorSideMenu::Entry::Preview));
    deliverPendingAnswers();
    ASSERT_NE(screen->preview(), nullptr);
    EXPECT_EQ(focused(), screen->preview()->canvas());
    EXPECT_FALSE(screen->preview()->drawingPanel()->showsFocus());
    press(Qt::Key_Escape);
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
}

TEST_F(EditorKeyboardTest, WhileAMessageShowsNeitherEscapeNorEnterDoesAnything)
{
    open(chipsMod({chip(u"2 pin A"_s, 30)}));
    press(Qt::Key_Return);
    test::retype(child<QWidget>(screen->packageForm(), "pinCount"), u"1"_s);
    child<QWidget>(screen->packageForm(), "packageConfirm")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_NE(screen->notification(), nullptr);
    const QString message = screen->controller().notifText();
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        if (focused())
            press(key);
        QTest::keyClick(screen.get(), static_cast<Qt::Key>(key));
        deliverPendingAnswers();
    }
    EXPECT_EQ(screen->controller().notifText(), message);
    EXPECT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    EXPECT_TRUE(screen->notification()->isVisible());
}

}  // namespace
}  // namespace vlt
