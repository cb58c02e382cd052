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
    QList<int> keys;
    int contextMenus = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

TEST(InputSuppressor, SwallowsFunctionKeysButF3AndEveryContextMenu)
{
    InputSuppressor suppressor;
    qApp->installEventFilter(&suppressor);
    RecordingWidget widget;

    for (int key : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F5, Qt::Key_F12, Qt::Key_F35, Qt::Key_A, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
    }
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(&widget, &menu);
    qApp->removeEventFilter(&suppressor);

    EXPECT_EQ(widget.keys, (QList<int>{Qt::Key_F3, Qt::Key_A, Qt::Key_Escape}));
    EXPECT_EQ(widget.contextMenus, 0);
}

TEST(InputSuppressor, TextFieldsStillTakeOrdinaryKeys)
{
    InputSuppressor suppressor;
    qApp->installEventFilter(&suppressor);
    QLineEdit field;
    for (auto [key, text] : {std::pair{Qt::Key_X, "x"}, std::pair{Qt::Key_F5, ""}, std::pair{Qt::Key_Y, "y"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(&field, &press);
    }
    qApp->removeEventFilter(&suppressor);
    EXPECT_EQ(field.text(), QStringLiteral("xy"));
}

}  // namespace
}  // namespace vlt
