/*
 * Tests markupToRichText and NotificationDialog. render turns rich text into what a reader would
 * see, plus the concatenation of its bold runs. This lets the markup test check that only strong
 * and br take effect and that everything else is shown as typed. The fixture shows a 1000x600
 * window that each dialog is parented to. The dialog covers the whole window and centres a panel
 * whose width follows the message and the window, with a scroll area for text that does not fit.
 * The other tests check that only the confirm button calls onOk, that nothing closes the dialog,
 * and that showing it leaves focus where it was.
 */
#include "NotificationDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "EmptyAssetSource.h"
#include "MarkupText.h"
#include "Theme.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// What a reader sees of rich text, and whether a given run is bold.
struct Rendered {
    QString plain;
    // Text of every bold fragment joined in document order with nothing between, so the runs "2"
    // and "9999" give "29999".
    QString bold;
};

Rendered render(const QString& richText)
{
    QTextDocument doc;
    doc.setHtml(richText);
    Rendered out{doc.toPlainText(), {}};
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Any weight at or above bold counts, so a heavier weight also lands in bold.
            if (fragment.charFormat().fontWeight() >= QFont::Bold)
                out.bold += fragment.text();
        }
    }
    return out;
}

TEST(MarkupText, OnlyStrongAndLineBreaksCarryMeaning)
{
    struct Case {
        QString markup;
        QString plain;
        QString bold;
    };
    // Only lower-case strong and br are honoured. Other tags, entities and upper-case STRONG reach
    // the reader as literal text.
    const QList<Case> cases = {
        {u"Pin count must be between <strong>2</strong> and <strong>9999</strong>!"_s,
         u"Pin count must be between 2 and 9999!"_s, u"29999"_s},
        {u"first<br>second"_s, u"first\nsecond"_s, u""_s},
        {u"<b>x</b>"_s, u"<b>x</b>"_s, u""_s},
        {u"<img src=x>"_s, u"<img src=x>"_s, u""_s},
        {u"a &amp; b < c"_s, u"a &amp; b < c"_s, u""_s},
        {u"<STRONG>loud</STRONG>"_s, u"<STRONG>loud</STRONG>"_s, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup.toStdString());
        const Rendered r = render(markupToRichText(c.markup));
        EXPECT_EQ(r.plain, c.plain);
        EXPECT_EQ(r.bold, c.bold);
    }
}

class NotificationDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(1000, 600);
        window.show();
    }

    test::EmptyAssetSource assets;
    Theme theme{assets};
    QWidget window;
};

TEST_F(NotificationDialogTest, CoversTheWindowAndKeepsThePanelWithinItsShare)
{
    NotificationDialog dialog(theme, &window);
    // 400 letters with every fourth replaced by a space make three-letter words, so the text can
    // wrap instead of forcing one long line.
    dialog.setMessage(QString(400, QLatin1Char('w')).replace(QStringLiteral("wwww"), QStringLiteral("www ")));
    dialog.show();
    EXPECT_EQ(dialog.geometry(), window.rect());
    // Both limits are 68% of the window width: 0.68 × 1000 = 680, and later 0.68 × 700 = 476.
    EXPECT_LE(dialog.panel()->width(), 680);
    EXPECT_GT(dialog.panel()->width(), 600);  // a long message uses the room it has

    window.resize(700, 500);
    // The overlay follows the window when it is resized, without a new show.
    EXPECT_EQ(dialog.geometry(), window.rect());
    EXPECT_LE(dialog.panel()->width(), 476);

    dialog.setMessage(QStringLiteral("Short"));
    // A short message shrinks the panel to its content, and the panel stays centred horizontally
    // in the window.
    EXPECT_LT(dialog.panel()->width(), 300);  // as wide as its content
    EXPECT_EQ(dialog.panel()->geometry().center().x(), window.rect().center().x());
}

TEST_F(NotificationDialogTest, StaysInsideTheSmallestWindowAndScrollsWhatDoesNotFit)
{
    NotificationDialog dialog(theme, &window);
    // 1500 letters are too long to fit even the 1000x600 window, so at 600x150 the text must
    // scroll.
    const QString longer = QString(1500, QLatin1Char('w')).replace(QStringLiteral("wwww"), QStringLiteral("www "));
    for (const QString& message : {QStringLiteral("Short"), longer}) {
        SCOPED_TRACE(message.size());
        dialog.setMessage(message);
        dialog.show();
        for (const QSize size : {QSize(1000, 600), QSize(600, 400), QSize(600, 150)}) {
            SCOPED_TRACE(size.height());
            window.resize(size);
            // Lets the resize and the layout it triggers finish before geometries are compared.
            QCoreApplication::processEvents();
            EXPECT_TRUE(window.rect().contains(dialog.panel()->geometry()));
            // The button's geometry is relative to the panel, so it is moved by the panel's
            // position to compare it with the window.
            const QRect button = dialog.confirmButton()->geometry().translated(dialog.panel()->pos());
            EXPECT_TRUE(window.rect().contains(button));
        }
    }
    // The long message at the smallest size is read by scrolling.
    auto* scroller = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    // The scroll area takes Tab focus only while it has something to scroll, as the short-message
    // check below shows.
    EXPECT_EQ(scroller->focusPolicy(), Qt::TabFocus);
    dialog.setMessage(QStringLiteral("Short"));
    window.resize(1000, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller->focusPolicy(), Qt::NoFocus);
}

TEST_F(NotificationDialogTest, OnlyTheConfirmButtonCallsOnOkAndNothingClosesIt)
{
    QPushButton behind(QStringLiteral("behind"), &window);
    behind.setGeometry(10, 10, 100, 30);
    QSignalSpy behindClicks(&behind, &QPushButton::clicked);

    NotificationDialog dialog(theme, &window);
    dialog.setMessage(QStringLiteral("Hello"));
    int okCalls = 0;
    dialog.setOnOk([&] { ++okCalls; });
    dialog.show();

    // (20, 20) lies inside behind's 10,10 100x30 rectangle, so the overlay must swallow a click
    // that would otherwise press it.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(20, 20));  // on the overlay, over the button
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(behindClicks.count(), 0);
    EXPECT_EQ(okCalls, 0);
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    EXPECT_EQ(okCalls, 1);
    // Calling onOk does not hide the dialog.
    EXPECT_TRUE(dialog.isVisible());  // its owner decides when it goes

    // An empty function clears the callback, and a click then calls nothing.
    dialog.setOnOk({});
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);  // without onOk: nothing
    EXPECT_EQ(okCalls, 1);
}

TEST_F(NotificationDialogTest, DoesNotTakeTheFocus)
{
    QLineEdit field(&window);
    field.show();
    // The window must be active for focusWidget to report the field.
    QApplication::setActiveWindow(&window);
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    NotificationDialog dialog(theme, &window);
    dialog.setMessage(QStringLiteral("Hi"));
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &field);
}

}  // namespace
}  // namespace vlt
