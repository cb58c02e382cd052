/*
 * Drives ModSettingsForm through its widgets, found by object name, and checks the form's edited
 * ModMeta copy, the character counters, the "Set to" version button and the save and cancel
 * signals. The fixture's open() builds a fresh form and spies for each scenario. Keyboard tests
 * make the window active first, so Tab, Enter and Escape go to the focused widget. The tests take
 * 0.2.12 as the version the "Set to" button offers.
 */
#include "ModSettingsForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "CountedTextField.h"
#include "FormTestKit.h"
#include "Theme.h"

namespace vlt {
namespace {

using test::retype;

class ModSettingsFormTest : public ::testing::Test {
protected:
    // Each call replaces the form and both spies, so counts start from zero after reopening.
    void open(const QString& gameVersion)
    {
        ModMeta meta;
        meta.name = QStringLiteral("Tiny Chips");
        meta.author = QStringLiteral("Ann");
        meta.version = QStringLiteral("1.0");
        meta.gameVersion = gameVersion;
        meta.toolVersion = QStringLiteral("1.0.0");
        form = std::make_unique<ModSettingsForm>(meta, theme);
        saves = std::make_unique<QSignalSpy>(form.get(), &ModSettingsForm::saveRequested);
        cancels = std::make_unique<QSignalSpy>(form.get(), &ModSettingsForm::cancelRequested);
        form->resize(900, 600);
        form->show();
        // Lets the pending show and layout events run before a test reads or clicks widgets.
        QCoreApplication::processEvents();
    }
    QLineEdit* field(const char* name) const
    {
        // A missing name fails the test but still returns null.
        auto* edit = form->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    static QString counterOf(QLineEdit* edit)
    {
        // The counter belongs to the CountedTextField that wraps the line edit, so it is reached
        // through the edit's parent widget.
        return qobject_cast<CountedTextField*>(edit->parentWidget())->counter()->text();
    }
    QPushButton* setTo() const { return form->findChild<QPushButton*>(QStringLiteral("settingsSetVersion")); }
    QString shownVersion() const { return form->findChild<QLabel*>(QStringLiteral("settingsGameVersion"))->text(); }

    test::NoFormAssets assets;
    Theme theme{assets};
    std::unique_ptr<ModSettingsForm> form;
    std::unique_ptr<QSignalSpy> saves;
    std::unique_ptr<QSignalSpy> cancels;
};

TEST_F(ModSettingsFormTest, FieldsEditTheCopyAndCountTheRawText)
{
    open(QStringLiteral("0.2.12"));
    EXPECT_EQ(field("settingsName")->text(), QStringLiteral("Tiny Chips"));
    // "Tiny Chips" has 10 characters, against a limit of 30.
    EXPECT_EQ(counterOf(field("settingsName")), QStringLiteral("10/30"));

    const struct {
        const char* field;
        // A pointer to the ModMeta member that the typed text should reach.
        QString ModMeta::*target;
        QString typed;
        QString counter;
    } cases[] = {
        {"settingsName", &ModMeta::name, QStringLiteral("  [Test]  "), QStringLiteral("10/30")},
        {"settingsAuthor", &ModMeta::author, QString(), QStringLiteral("0/24")},
        {"settingsVersion", &ModMeta::version, QStringLiteral("2.0-beta-long"), QStringLiteral("10/10")},
    };
    for (const auto& c : cases) {
        retype(field(c.field), c.typed);
        // The copy keeps the raw text, spaces included, cut to the field's limit: "2.0-beta-long"
        // (13 characters) becomes "2.0-beta-l", shown as 10/10, and "  [Test]  " stays as typed at
        // 10/30.
        EXPECT_EQ(form->meta().*c.target, c.typed.left(10)) << c.field;
        EXPECT_EQ(counterOf(field(c.field)), c.counter) << c.field;
    }
}

TEST_F(ModSettingsFormTest, AnOverlongNameFromAFileIsShownWhole)
{
    ModMeta longMeta;
    longMeta.name = QString(35, u'n');
    // Built directly, without open(): it is not shown and has no spies. A 35-character name is
    // kept whole, and the counter reads over the limit.
    form = std::make_unique<ModSettingsForm>(longMeta, theme);
    EXPECT_EQ(field("settingsName")->text(), longMeta.name);
    EXPECT_EQ(counterOf(field("settingsName")), QStringLiteral("35/30"));
}

TEST_F(ModSettingsFormTest, SetToButtonShowsOnlyForAnotherVersion)
{
    open(QStringLiteral("0.2.11"));
    // The label shows the version under a heading, on a second line.
    EXPECT_EQ(shownVersion(), QStringLiteral("Supported game version\n0.2.11"));
    ASSERT_FALSE(setTo()->isHidden());
    EXPECT_EQ(setTo()->text(), QStringLiteral("Set to 0.2.12"));

    QTest::mouseClick(setTo(), Qt::LeftButton);
    EXPECT_EQ(form->meta().gameVersion, QStringLiteral("0.2.12"));
    EXPECT_EQ(shownVersion(), QStringLiteral("Supported game version\n0.2.12"));
    EXPECT_TRUE(setTo()->isHidden());
    // Setting the version changes only the copy and emits no save.
    EXPECT_EQ(saves->count(), 0);

    // For a form already at 0.2.12 the button stays hidden.
    open(QStringLiteral("0.2.12"));
    EXPECT_TRUE(setTo()->isHidden());
}

TEST_F(ModSettingsFormTest, EnterActsOnTheFirstSubmittingButton)
{
    // Markup in the version is shown as literal text.
    open(QStringLiteral("<b>0.1</b>"));
    EXPECT_EQ(shownVersion(), QStringLiteral("Supported game version\n<b>0.1</b>"));
    // While "Set to" is visible it is the first submitting button, so Enter in a field sets the
    // version and does not save.
    QTest::keyClick(field("settingsAuthor"), Qt::Key_Return);
    EXPECT_EQ(form->meta().gameVersion, QStringLiteral("0.2.12"));
    EXPECT_EQ(saves->count(), 0);

    // With "Set to" now hidden, Enter acts on the confirm button and saves once.
    QTest::keyClick(field("settingsVersion"), Qt::Key_Enter);
    ASSERT_EQ(saves->count(), 1);
    EXPECT_EQ(cancels->count(), 0);
    // The form hands over its copy as typed.
    EXPECT_EQ(saves->last().at(0).value<ModMeta>(), form->meta());
    EXPECT_EQ(form->meta().gameVersion, QStringLiteral("0.2.12"));

    // On a focused button Enter presses that button: the cancel button cancels.
    QTest::keyClick(form->findChild<QPushButton*>(QStringLiteral("settingsCancel")), Qt::Key_Return);
    EXPECT_EQ(cancels->count(), 1);
    EXPECT_EQ(saves->count(), 1);
    // A mouse click on confirm saves again, making two.
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("settingsConfirm")), Qt::LeftButton);
    EXPECT_EQ(saves->count(), 2);
}

TEST_F(ModSettingsFormTest, KeyboardOnlySetsTheVersionSavesAndCancels)
{
    open(QStringLiteral("0.2.11"));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Whoever focuses the form starts in "Mod name".
    form->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), field("settingsName"));

    // Tab reaches "Set to"; once it has done its work and gone, the keyboard is on the confirm
    // button, so a second Enter saves rather than cancelling the edits.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), setTo());
    QTest::keyClick(setTo(), Qt::Key_Return);
    EXPECT_TRUE(setTo()->isHidden());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("settingsConfirm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(saves->count(), 1);
    EXPECT_EQ(saves->last().at(0).value<ModMeta>().gameVersion, QStringLiteral("0.2.12"));
    EXPECT_EQ(cancels->count(), 0);

    // Escape anywhere in the form cancels, as the cancel button does.
    QTest::keyClick(field("settingsAuthor"), Qt::Key_Escape);
    EXPECT_EQ(cancels->count(), 1);
    // Focus is still on the confirm button here, and Escape there cancels too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(cancels->count(), 2);
    EXPECT_EQ(saves->count(), 1);
}

TEST_F(ModSettingsFormTest, APointerOnSetToLeavesTheKeyboardWhereItWas)
{
    open(QStringLiteral("0.2.11"));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    field("settingsVersion")->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(setTo(), Qt::LeftButton);
    // Clicking "Set to" with the mouse leaves focus in the Version field.
    EXPECT_EQ(QApplication::focusWidget(), field("settingsVersion"));
}

}  // namespace
}  // namespace vlt
