/*
 * Drives a shown NewModScreen through real key presses, clicks and the clipboard, and checks what
 * a user and a screen reader meet: counters and length bars, cleaned and marked fields, the error
 * label, the host's version request, the stored document and the route taken. The fixture builds
 * the screen on the ScreenTestKit context, so the kit's host, store and navigator are the fakes
 * the tests read back. Host answers arrive only through deliverPendingAnswers, and holdAnswers
 * keeps one waiting so a test can see what a second confirm does meanwhile.
 */
#include "NewModScreen.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CountedTextField.h"
#include "LengthBar.h"
#include "ModConstants.h"
#include "NamelessControls.h"
#include "RecordDefaults.h"
#include "ScreenTestKit.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

using test::deliverPendingAnswers;

class NewModScreenTest : public ::testing::Test {
protected:
    // The window is shown and made active so that setFocus and leaving a field take effect; 1280
    // by 720 also gives the name's length bar more than the 100 pixels the first test asserts.
    NewModScreenTest()
    {
        screen = std::make_unique<NewModScreen>(kit.context);
        screen->resize(1280, 720);
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // A missing field fails the current test with its name but still returns null to the caller.
    QLineEdit* field(const char* name) const
    {
        auto* edit = screen->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    QLineEdit* nameEdit() const { return field("newModName"); }
    QLineEdit* authorEdit() const { return field("newModAuthor"); }
    QLineEdit* versionEdit() const { return field("newModVersion"); }
    // The counter and the length bar belong to the field's parent CountedTextField; the cast gives
    // null if the parent is any other widget.
    static CountedTextField* holder(QLineEdit* edit) { return qobject_cast<CountedTextField*>(edit->parentWidget()); }
    // A field's error mark is the dynamic property fieldError; a property never set reads as
    // false.
    static bool marked(QLineEdit* edit) { return edit->property("fieldError").toBool(); }
    QString shownError() const
    {
        auto* label = screen->findChild<QLabel*>(QStringLiteral("newModError"));
        // A hidden label counts as no error, whatever text it still holds.
        return label->isVisible() ? label->text() : QString();
    }
    QPushButton* button(const char* name) const { return screen->findChild<QPushButton*>(QLatin1String(name)); }

    // Focus goes to the field first, so that focusing another field later is a real leave of this
    // one, which the mark-clearing test depends on.
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    test::ScreenTestKit kit;
    std::unique_ptr<NewModScreen> screen;
};

TEST_F(NewModScreenTest, CountersAndBarsFollowTheTypingUpToTheLimit)
{
    type(nameEdit(), QStringLiteral("abc"));
    CountedTextField* name = holder(nameEdit());
    EXPECT_EQ(name->counter()->text(), QStringLiteral("3/30"));
    const int barWidth = name->lengthBar()->width();
    ASSERT_GT(barWidth, 100);
    // Three of 30 characters fill a tenth of the bar, for example 30 px of a 300 px bar; one pixel
    // of slack allows for rounding.
    EXPECT_NEAR(name->lengthBar()->filledWidth(), barWidth / 10.0, 1);

    type(authorEdit(), QString(30, u'a'));
    CountedTextField* author = holder(authorEdit());
    // Thirty keys are typed but the field stops at the author limit of 24, and a full counter
    // fills its bar exactly.
    EXPECT_EQ(authorEdit()->text().size(), 24);
    EXPECT_EQ(author->counter()->text(), QStringLiteral("24/24"));
    EXPECT_EQ(author->lengthBar()->filledWidth(), author->lengthBar()->width());

    type(versionEdit(), QStringLiteral("1.0.0.0.0.0.0"));
    EXPECT_EQ(holder(versionEdit())->counter()->text(), QStringLiteral("10/10"));
    // The version field has a counter but no length bar, and typing elsewhere leaves the name's
    // counter as it was.
    EXPECT_EQ(holder(versionEdit())->lengthBar(), nullptr);
    EXPECT_EQ(holder(nameEdit())->counter()->text(), QStringLiteral("3/30"));
}

TEST_F(NewModScreenTest, PastedLineBreaksAreDroppedSoTheSavedHeaderStaysOnOneLine)
{
    // Both a bare line feed and a CR LF pair are pasted, and both must vanish for the name to read
    // TinyChips at 9 characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("Tiny\nChips\r\n"));
    nameEdit()->setFocus();
    QTest::keyClick(nameEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nameEdit()->text(), QStringLiteral("TinyChips"));
    EXPECT_EQ(holder(nameEdit())->counter()->text(), QStringLiteral("9/30"));

    type(authorEdit(), QStringLiteral("Ann"));
    type(versionEdit(), QStringLiteral("1"));
    // Return in the last field confirms, so the stored document shows whether the pasted name kept
    // any line break.
    QTest::keyClick(versionEdit(), Qt::Key_Return);
    deliverPendingAnswers();
    ASSERT_NE(kit.store.document(), nullptr);
    EXPECT_EQ(kit.store.document()->meta.name, QStringLiteral("TinyChips"));
}

TEST_F(NewModScreenTest, EnterChecksAndAMarkGoesWhenItsFieldIsChangedAndLeft)
{
    type(nameEdit(), QStringLiteral("  [x]  "));
    type(authorEdit(), QStringLiteral("Ann"));
    // The version is left empty, yet the message is about brackets, and both the bracketed name
    // and the empty version end up marked.
    QTest::keyClick(authorEdit(), Qt::Key_Return);
    deliverPendingAnswers();

    EXPECT_EQ(shownError(), QStringLiteral("Names must not contain square brackets []!"));
    EXPECT_EQ(nameEdit()->text(), QStringLiteral("[x]"));  // the fields show the cleaned texts
    EXPECT_TRUE(marked(nameEdit()));
    EXPECT_FALSE(marked(authorEdit()));
    EXPECT_TRUE(marked(versionEdit()));
    // A refused check never asks the host for a version and stores nothing.
    EXPECT_EQ(kit.host.versionRequests, 0);
    EXPECT_EQ(kit.store.document(), nullptr);

    // Enter in a marked field that was just typed in keeps the fresh mark.
    type(versionEdit(), QStringLiteral("["));
    QTest::keyClick(versionEdit(), Qt::Key_Return);
    EXPECT_TRUE(marked(versionEdit()));

    // Changing the name and leaving it clears only the name's mark; the message stays.
    type(nameEdit(), QStringLiteral("y"));
    EXPECT_TRUE(marked(nameEdit()));
    // processEvents lets the focus change be handled before the mark is read.
    authorEdit()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(marked(nameEdit()));
    EXPECT_TRUE(marked(versionEdit()));
    EXPECT_FALSE(shownError().isEmpty());

    // Leaving a field without changing it keeps its mark.
    versionEdit()->setFocus();
    authorEdit()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(marked(versionEdit()));
}

TEST_F(NewModScreenTest, ConfirmStoresANewEmptyModWithTheHostsVersionThenOpensTheEditor)
{
    kit.store.set(ModDocument{});  // a held mod is replaced without a question
    kit.host.versionAnswer = QStringLiteral("7.8.9");
    type(nameEdit(), QStringLiteral("  My Mod  "));
    type(authorEdit(), QStringLiteral("Ann|Bo"));
    type(versionEdit(), QStringLiteral("1.0;"));

    // With answers held, the click's version request stays open; the Return that follows must not
    // send a second request, and nothing is stored or navigated until the answers are released.
    kit.host.holdAnswers = true;
    QTest::mouseClick(button("newModConfirm"), Qt::LeftButton);
    QTest::keyClick(versionEdit(), Qt::Key_Return);  // a second confirm while the first waits
    deliverPendingAnswers();
    EXPECT_EQ(kit.host.versionRequests, 1);
    EXPECT_TRUE(kit.navigator.routes.isEmpty());
    // Until the host answers, the store still holds the document set at the start of the test.
    EXPECT_EQ(kit.store.document()->meta.name, QString());

    kit.host.releaseAnswers();
    deliverPendingAnswers();
    ASSERT_NE(kit.store.document(), nullptr);
    const ModDocument& created = *kit.store.document();
    // The created document is exactly what newModDocument builds from the cleaned fields and the
    // host's answer, with | and ; kept; its game version is 0.2.12 even though the host answered
    // 7.8.9.
    EXPECT_EQ(created, newModDocument(u"My Mod"_s, u"Ann|Bo"_s, u"1.0;"_s, u"7.8.9"_s));
    EXPECT_EQ(created.meta.gameVersion, QStringLiteral("0.2.12"));
    EXPECT_TRUE(created.packages.isEmpty());
    ASSERT_TRUE(created.research.has_value());
    EXPECT_TRUE(created.research->isEmpty());
    EXPECT_EQ(kit.navigator.routes, QStringList{u"/edit"_s});
    EXPECT_TRUE(shownError().isEmpty());
}

TEST_F(NewModScreenTest, AHostFailureIsShownAndNothingIsStored)
{
    // The host answers with a failure; its own text then fills the error label.
    kit.host.versionAnswer = HostFailure{QStringLiteral("host gone")};
    type(nameEdit(), QStringLiteral("A"));
    type(authorEdit(), QStringLiteral("B"));
    type(versionEdit(), QStringLiteral("C"));
    // Key_Enter, the keypad key, confirms just as Return does.
    QTest::keyClick(nameEdit(), Qt::Key_Enter);
    deliverPendingAnswers();
    EXPECT_EQ(shownError(), QStringLiteral("host gone"));
    EXPECT_EQ(kit.store.document(), nullptr);
    EXPECT_TRUE(kit.navigator.routes.isEmpty());

    kit.host.versionAnswer = QStringLiteral("1.0.0");  // a later confirm may still succeed
    QTest::mouseClick(button("newModConfirm"), Qt::LeftButton);
    deliverPendingAnswers();
    ASSERT_NE(kit.store.document(), nullptr);
    EXPECT_EQ(kit.navigator.routes, QStringList{u"/edit"_s});
}

TEST_F(NewModScreenTest, CancelGoesHomeAndKeepsTheHeldMod)
{
    ModDocument held;
    held.meta.name = QStringLiteral("Kept");
    kit.store.set(held);
    type(nameEdit(), QStringLiteral("Other"));
    // Cancel neither asks the host nor touches the store, even with a name typed.
    QTest::mouseClick(button("newModCancel"), Qt::LeftButton);
    deliverPendingAnswers();
    EXPECT_EQ(kit.navigator.routes, QStringList{u"/"_s});
    EXPECT_EQ(*kit.store.document(), held);
    EXPECT_EQ(kit.host.versionRequests, 0);
}

TEST_F(NewModScreenTest, EscapeLeavesAsCancelAndScreenReadersHearEveryControl)
{
    // namelessControls lists controls that have no accessible name; this screen must have none.
    EXPECT_EQ(test::namelessControls(screen.get()), QStringList());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button("newModConfirm"))->text(QAccessible::Name), u"Create mod"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button("newModCancel"))->text(QAccessible::Name), u"Cancel"_s);
    QAccessibleInterface* heading =
        QAccessible::queryAccessibleInterface(screen->findChild<QLabel*>(u"newModHeading"_s));
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(heading->text(QAccessible::Name), u"Create a New Mod"_s);

    // Each field is labelled by its caption and by its counter, which reads in words.
    type(nameEdit(), QStringLiteral("abc"));
    QStringList labels;
    // Gathers the names of every interface that labels the name field, in the order relations()
    // gives: the caption first, then the counter.
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(nameEdit())->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, (QStringList{u"Mod name"_s, u"3 of 30 characters"_s}));

    // A refusal is an alert that shows with its text.
    QTest::keyClick(nameEdit(), Qt::Key_Return);
    QAccessibleInterface* error = QAccessible::queryAccessibleInterface(screen->findChild<QLabel*>(u"newModError"_s));
    EXPECT_EQ(error->role(), QAccessible::AlertMessage);
    EXPECT_EQ(error->text(QAccessible::Name), u"All fields must be filled in!"_s);
    EXPECT_FALSE(error->state().invisible);

    type(authorEdit(), QStringLiteral("Ann"));
    // Escape, even right after a refusal, leaves for home as Cancel does and stores nothing.
    QTest::keyClick(authorEdit(), Qt::Key_Escape);
    deliverPendingAnswers();
    EXPECT_EQ(kit.navigator.routes, QStringList{u"/"_s});
    EXPECT_EQ(kit.store.document(), nullptr);
}

}  // namespace
}  // namespace vlt
