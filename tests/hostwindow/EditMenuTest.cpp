// The Edit menu over the assembled window: each item acts on the focused field itself, or on the
// held mod's history outside text fields, and never sends a key on (which would reach the same
// item again, without end).

#include "EditMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "AppRoutes.h"
#include "EmptyAssetSource.h"
#include "FakeHostOperations.h"
#include "MainWindow.h"
#include "NumberField.h"
#include "ScreenFrame.h"
#include "Theme.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;

// A change of the held mod, as the editor records one.
class NamedChange : public QUndoCommand {
public:
    NamedChange(const QString& name, int& undone) : QUndoCommand(name), undone_(undone) {}
    void undo() override { ++undone_; }
    void redo() override {}

private:
    int& undone_;
};

class EditMenuTest : public ::testing::Test {
protected:
    EditMenuTest()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        menu = window.findChild<EditMenu*>();
    }

    QAction* action(EditMenu::Item item) const
    {
        switch (item) {
        case EditMenu::Item::Undo: return menu->undoAction();
        case EditMenu::Item::Redo: return menu->redoAction();
        case EditMenu::Item::Cut: return menu->cutAction();
        case EditMenu::Item::Copy: return menu->copyAction();
        case EditMenu::Item::Paste: return menu->pasteAction();
        case EditMenu::Item::SelectAll: return menu->selectAllAction();
        case EditMenu::Item::Duplicate: return menu->duplicateAction();
        case EditMenu::Item::Import: return menu->importAction();
        }
        return nullptr;
    }

    // A field placed in the current screen, focused.
    template <typename Field>
    Field* focusedField()
    {
        auto* field = new Field(frame->currentScreen());
        field->show();
        field->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), field);
        return field;
    }

    test::EmptyAssetSource assets;
    Theme theme{assets};
    test::FakeHostOperations host;
    MainWindowConfig config;
    ScreenFrame* frame = makeFrame();
    MainWindow window{config, appIdentity(), frame, frame->documentHistory(), QIcon()};
    EditMenu* menu = nullptr;

private:
    ScreenFrame* makeFrame()
    {
        auto* made = new ScreenFrame(ROUTES, host, theme);
        made->showRoute(u"/"_s);
        return made;
    }
};

const std::vector<std::pair<EditMenu::Item, QKeySequence::StandardKey>> ITEMS = {
    {EditMenu::Item::Undo, QKeySequence::Undo},   {EditMenu::Item::Redo, QKeySequence::Redo},
    {EditMenu::Item::Cut, QKeySequence::Cut},     {EditMenu::Item::Copy, QKeySequence::Copy},
    {EditMenu::Item::Paste, QKeySequence::Paste}, {EditMenu::Item::SelectAll, QKeySequence::SelectAll},
};

void pressShortcut(QKeySequence::StandardKey key)
{
    const QKeyCombination combination = QKeySequence::keyBindings(key).first()[0];
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

TEST_F(EditMenuTest, OutsideTextFieldsEveryItemIsOffAndItsKeysDoNothing)
{
    // A button of the home screen, then nothing focused at all.
    for (bool buttonFocused : {true, false}) {
        if (buttonFocused)
            frame->currentScreen()->findChild<QPushButton*>()->setFocus(Qt::OtherFocusReason);
        else
            window.setFocus(Qt::OtherFocusReason);
        menu->refresh();
        for (const auto& [item, key] : ITEMS) {
            EXPECT_FALSE(action(item)->isEnabled()) << action(item)->text().toStdString();
            pressShortcut(key);  // reached the item again and again without end before
            action(item)->trigger();
        }
    }
    EXPECT_EQ(frame->currentRoute(), u"/"_s);
}

TEST_F(EditMenuTest, ItemsActOnTheFocusedFieldsOwnText)
{
    auto* line = focusedField<QLineEdit>();
    QTest::keyClicks(line, u"pin"_s);

    menu->selectAllAction()->trigger();
    EXPECT_EQ(line->selectedText(), u"pin"_s);
    menu->copyAction()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"pin"_s);
    menu->cutAction()->trigger();
    EXPECT_EQ(line->text(), QString());
    EXPECT_TRUE(menu->undoAction()->isEnabled());
    menu->undoAction()->trigger();
    EXPECT_EQ(line->text(), u"pin"_s);
    menu->redoAction()->trigger();
    EXPECT_EQ(line->text(), QString());
    menu->pasteAction()->trigger();
    menu->pasteAction()->trigger();
    EXPECT_EQ(line->text(), u"pinpin"_s);

    // The line edit inside a number field and inside an editable select is the field.
    QApplication::clipboard()->setText(u"42"_s);
    auto* number = focusedField<NumberField>();
    EXPECT_TRUE(menu->pasteAction()->isEnabled());
    menu->pasteAction()->trigger();
    EXPECT_EQ(number->value(), 42.0);
    menu->selectAllAction()->trigger();
    menu->cutAction()->trigger();
    EXPECT_EQ(number->value(), std::nullopt);

    auto* select = focusedField<QComboBox>();
    select->setEditable(true);
    menu->refresh();
    menu->pasteAction()->trigger();
    EXPECT_EQ(select->currentText(), u"42"_s);
}

TEST_F(EditMenuTest, OutsideTextFieldsUndoAndRedoActOnTheHistoryOfTheMod)
{
    QUndoStack& history = frame->store().history();
    int undone = 0;
    history.push(new NamedChange(u"Remove 20 pin Q"_s, undone));
    frame->setFocus(Qt::OtherFocusReason);

    // Only while a screen that edits the mod has made its history the active one.
    history.setActive(false);
    menu->refresh();
    EXPECT_FALSE(menu->undoAction()->isEnabled());
    pressShortcut(QKeySequence::Undo);
    EXPECT_EQ(undone, 0);

    history.setActive(true);
    EXPECT_TRUE(menu->undoAction()->isEnabled());
    EXPECT_EQ(menu->undoAction()->text(), u"Undo Remove 20 pin Q"_s);
    pressShortcut(QKeySequence::Undo);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(menu->redoAction()->text(), u"Redo Remove 20 pin Q"_s);

    // Inside a text field the same keys stay the field's own.
    history.redo();
    auto* line = focusedField<QLineEdit>();
    QTest::keyClicks(line, u"x"_s);
    EXPECT_EQ(menu->undoAction()->text(), u"Undo"_s);
    pressShortcut(QKeySequence::Undo);
    EXPECT_EQ(line->text(), QString());
    EXPECT_EQ(undone, 1);
}

}  // namespace
}  // namespace vlt
