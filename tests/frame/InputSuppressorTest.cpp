/*
 * Checks that an application-wide event filter tied to one widget swallows function keys other
 * than F3, and context menu requests, sent to that widget or its children. Windows of their own
 * that are parented under the widget, and widgets outside it, still receive everything.
 * RecordingWidget logs what reaches it, and sendKeysAndMenu delivers the same key list and one
 * menu request to each target. The filter is installed on qApp before sending and removed
 * afterwards, so later tests see no filtering. A second test shows that a text field in scope
 * still takes letters.
 */
#include "InputSuppressor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vlt {
namespace {

// Records which events reach it.
class RecordingWidget : public QWidget {
public:
    // Key codes in arrival order, compared against ordered lists, so both order and count matter.
    QList<int> keys;
    int contextMenus = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

// Sends every key of interest and one context menu request to `widget`.
void sendKeysAndMenu(RecordingWidget& widget)
{
    // Covers the first, middle and last function keys, including F3, plus two ordinary keys, so
    // both what is swallowed and what passes are checked.
    for (int key : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F5, Qt::Key_F12, Qt::Key_F35, Qt::Key_A, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
    }
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(&widget, &menu);
}

TEST(InputSuppressor, SwallowsFunctionKeysButF3AndContextMenusInItsScopeOnly)
{
    QWidget frame;
    auto* scope = new RecordingWidget;
    scope->setParent(&frame);
    auto* inner = new RecordingWidget;
    inner->setParent(scope);
    // A window of its own, such as a file dialog opened over the screens.
    auto* dialog = new RecordingWidget;
    // With Qt::Dialog the child becomes a top-level window although scope is its parent, and the
    // expectations below treat it as outside the scope.
    dialog->setParent(scope, Qt::Dialog);
    RecordingWidget elsewhere;

    InputSuppressor suppressor(scope);
    // Installed on the application, the filter sees events for every widget, including
    // `elsewhere`, which is not under scope. It has to decide by ancestry, and it is removed
    // before it goes out of scope.
    qApp->installEventFilter(&suppressor);
    for (RecordingWidget* widget : {scope, inner, dialog, &elsewhere})
        sendKeysAndMenu(*widget);
    qApp->removeEventFilter(&suppressor);

    // The sent list in the same order, with F1, F5, F12 and F35 removed.
    const QList<int> allowed{Qt::Key_F3, Qt::Key_A, Qt::Key_Escape};
    const QList<int> all{Qt::Key_F1, Qt::Key_F3, Qt::Key_F5, Qt::Key_F12, Qt::Key_F35, Qt::Key_A, Qt::Key_Escape};
    EXPECT_EQ(scope->keys, allowed);
    EXPECT_EQ(inner->keys, allowed);
    // The menu request sent to each widget in scope reached neither of them.
    EXPECT_EQ(scope->contextMenus + inner->contextMenus, 0);
    EXPECT_EQ(dialog->keys, all);
    EXPECT_EQ(dialog->contextMenus, 1);
    EXPECT_EQ(elsewhere.keys, all);
    EXPECT_EQ(elsewhere.contextMenus, 1);
}

TEST(InputSuppressor, TextFieldsStillTakeOrdinaryKeys)
{
    QLineEdit field;
    InputSuppressor suppressor(&field);
    qApp->installEventFilter(&suppressor);
    // F5 sits between two letters, so the expected "xy" shows that the letters on either side
    // still reach the field.
    for (auto [key, text] : {std::pair{Qt::Key_X, "x"}, std::pair{Qt::Key_F5, ""}, std::pair{Qt::Key_Y, "y"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(&field, &press);
    }
    qApp->removeEventFilter(&suppressor);
    EXPECT_EQ(field.text(), QStringLiteral("xy"));
}

}  // namespace
}  // namespace vlt
