/*
 * Checks that EscapeToCancel calls its callback on an Escape pressed without modifiers inside the
 * watched view, unless a widget inside already accepted the key. Each case builds a KeyCounter
 * parent around a view holding a plain field and an EscapeEater, presses Escape in one of them,
 * then counts callback calls and the Escapes that reached the parent. The callback's return
 * decides the rest: true keeps the key from the parent, false lets it through.
 */
#include "EscapeToCancel.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace vlt {
namespace {

// Counts the key presses that reach it: those the widgets inside it passed on.
class KeyCounter : public QWidget {
public:
    // Escapes that reached this widget because nothing below it kept them.
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            ++escapes;
        // The base handler still runs for every key, Escape included.
        QWidget::keyPressEvent(event);
    }
};

// Answers Escape itself, as a field with a popup of its own does.
class EscapeEater : public QLineEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
    }
};

TEST(EscapeToCancelTest, CancelsOnAPlainEscapeThatNothingInsideAnswered)
{
    // Each row sets where Escape is pressed, with which modifiers, and what the callback returns,
    // then gives the expected number of callback calls and of Escapes reaching the parent.
    const struct {
        const char* what;
        bool pressedInEater;
        Qt::KeyboardModifiers modifiers;
        bool cancelActs;
        int cancels;
        int passedOn;
    } cases[] = {
        {"plain Escape in a field", false, Qt::NoModifier, true, 1, 0},
        {"Escape with Shift", false, Qt::ShiftModifier, true, 0, 1},
        {"Escape with Ctrl", false, Qt::ControlModifier, true, 0, 1},
        {"nothing to cancel", false, Qt::NoModifier, false, 1, 1},
        {"answered inside", true, Qt::NoModifier, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyCounter outside;
        auto* view = new QWidget(&outside);
        auto* field = new QLineEdit(view);
        auto* eater = new EscapeEater;
        eater->setParent(view);
        auto* column = new QVBoxLayout(view);
        column->addWidget(field);
        column->addWidget(eater);
        int cancels = 0;
        // The callback counts its calls and returns the row's cancelActs; in the "nothing to
        // cancel" row it runs once, returns false, and the Escape still reaches the parent.
        new EscapeToCancel(view, [&cancels, acts = c.cancelActs] {
            ++cancels;
            return acts;
        });
        outside.show();
        // The cast gives both arms of the conditional the type QWidget*.
        QWidget* target = c.pressedInEater ? static_cast<QWidget*>(eater) : field;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape, c.modifiers);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(outside.escapes, c.passedOn);
    }
}

}  // namespace
}  // namespace vlt
