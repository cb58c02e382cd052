// Enter and Return press the focused button as Space does, and nothing else changes.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "InstalledTheme.h"

namespace vlt::test {
namespace {

// Shows `window`, gives `target` the focus and sends it a key press and release.
void pressOn(QWidget& window, QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The window is shown and activated only on the first call, so a loop of cases waits for
    // activation once; a failed ASSERT here returns from this helper only, not from the calling
    // test.
    if (!window.isVisible()) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Key events go to the focused widget, so the focus is checked before sending rather than
    // letting a stray click land elsewhere.
    target->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(target->hasFocus());
    QTest::keyClick(target, key, modifiers);
}

TEST(ButtonEnterKey, PressesTheFocusedButtonOnly)
{
    installedTheme();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* push = new QPushButton(QStringLiteral("Push"));
    auto* tool = new QToolButton;
    auto* field = new QLineEdit;
    auto* check = new QCheckBox(QStringLiteral("Check"));
    for (QWidget* w : {static_cast<QWidget*>(push), static_cast<QWidget*>(tool), static_cast<QWidget*>(field),
                       static_cast<QWidget*>(check)})
        layout->addWidget(w);
    // The push button already takes focus by click and Tab; this gives the tool button the same
    // policy so setFocus can put the key on it.
    tool->setFocusPolicy(Qt::StrongFocus);
    QSignalSpy pushed(push, &QPushButton::clicked);
    QSignalSpy tooled(tool, &QToolButton::clicked);
    QSignalSpy fieldEntered(field, &QLineEdit::returnPressed);

    struct Case {
        const char* label;
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int pushClicks;
        int toolClicks;
        int fieldEnters;
    };
    // Each row lists how many clicks or returnPressed signals its one key press must cause; for
    // example, Ctrl+Return on the push button expects 0, 0, 0.
    const Case cases[] = {
        {"Return on a push button", push, Qt::Key_Return, Qt::NoModifier, 1, 0, 0},
        {"keypad Enter on a tool button", tool, Qt::Key_Enter, Qt::KeypadModifier, 0, 1, 0},
        {"Space still presses", push, Qt::Key_Space, Qt::NoModifier, 1, 0, 0},
        {"Ctrl+Return is left to shortcuts", push, Qt::Key_Return, Qt::ControlModifier, 0, 0, 0},
        {"Return in a field stays the field's", field, Qt::Key_Return, Qt::NoModifier, 0, 0, 1},
        {"a check box is not toggled", check, Qt::Key_Return, Qt::NoModifier, 0, 0, 0},
    };
    // The spies are cleared before every case so each count belongs to that key press alone, and
    // SCOPED_TRACE names the row that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        pushed.clear();
        tooled.clear();
        fieldEntered.clear();
        pressOn(window, c.target, c.key, c.modifiers);
        EXPECT_EQ(pushed.size(), c.pushClicks);
        EXPECT_EQ(tooled.size(), c.toolClicks);
        EXPECT_EQ(fieldEntered.size(), c.fieldEnters);
    }
    // The check box has no spy, so its state is checked once after all cases to show that Return
    // did not toggle it.
    EXPECT_FALSE(check->isChecked());
}

TEST(ButtonEnterKey, AHeldKeyPressesOnceAndADialogsOwnButtonsOnce)
{
    installedTheme();
    QWidget window;
    auto* push = new QPushButton(QStringLiteral("Push"), &window);
    QSignalSpy pushed(push, &QPushButton::clicked);
    pressOn(window, push, Qt::Key_Return);
    // Discards the click from the ordinary press and release in pressOn, so only the repeats below
    // are counted.
    pushed.clear();
    for (int i = 0; i < 3; ++i) {
        // The final true marks the press as auto-repeat; three repeats with no release must cause
        // no click.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(push, &repeat);
    }
    EXPECT_EQ(pushed.size(), 0);

    // A dialog's buttons press themselves on Enter: still one click, not two.
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QPushButton(QStringLiteral("First"));
    auto* second = new QPushButton(QStringLiteral("Second"));
    layout->addWidget(first);
    layout->addWidget(second);
    QSignalSpy firstClicks(first, &QPushButton::clicked);
    QSignalSpy secondClicks(second, &QPushButton::clicked);
    // The dialog is not yet visible, so pressOn shows it; Return on the second button must click
    // only that button.
    pressOn(dialog, second, Qt::Key_Return);
    EXPECT_EQ(firstClicks.size(), 0);
    EXPECT_EQ(secondClicks.size(), 1);
}

}  // namespace
}  // namespace vlt::test
