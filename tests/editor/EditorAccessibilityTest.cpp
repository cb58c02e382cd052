// The editor as a screen reader hears it: a name for every control in every view, and the
// messages that appear told as alerts.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "EditorSideMenu.h"
#include "EditorTestKit.h"
#include "FocusedAccessibles.h"
#include "NamelessControls.h"
#include "NotificationDialog.h"
#include "PackageForm.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "ResearchPreview.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;
using test::chip;
using test::chipsMod;
using test::deliverPendingAnswers;

using EditorAccessibilityTest = test::ShownEditorTest;

// namelessControls lists the keyboard-reachable controls that lack an accessible name; it must be
// empty in the table, the package form, the settings and the preview.
TEST_F(EditorAccessibilityTest, EveryControlTheKeyboardReachesHasANameInEveryView)
{
    ResearchRecord entry = newResearchEntry(u"DIP"_s, u"20 pin X"_s);
    ModDocument document = chipsMod({chip(u"2 pin A"_s, 1), chip(u"20 pin X"_s, 5, 0)}, QList{entry});
    document.meta.gameVersion = u"0.2.11"_s;  // the settings show "Set to"
    open(std::move(document));

    EXPECT_EQ(test::namelessControls(screen.get()), QStringList()) << "table";
    // Row 1 shows "20 pin X", which has a research entry, so the form also shows its research
    // fields.
    screen->controller().openPackage(1);  // with its research fields
    EXPECT_EQ(test::namelessControls(screen.get()), QStringList()) << "package form";
    screen->controller().closeForms();
    screen->controller().toggleSettings();
    EXPECT_EQ(test::namelessControls(screen.get()), QStringList()) << "settings";
    screen->controller().togglePreview();
    // Delivers the host answers waiting in the queue, so the preview is checked after they arrive.
    deliverPendingAnswers();
    EXPECT_EQ(test::namelessControls(screen.get()), QStringList()) << "preview";
}

TEST_F(EditorAccessibilityTest, OneThingAtATimeSaysItHasTheFocus)
{
    ModDocument document = chipsMod({chip(u"2 pin A"_s, 1), chip(u"4 pin B"_s, 2)});
    document.meta.gameVersion = u"0.2.11"_s;
    open(std::move(document));

    // The parts that hand the focus on to a control (the table, the forms, the drawing area)
    // never say they have it themselves.
    screen->table()->view()->setFocus(Qt::TabFocusReason);
    // Exactly one accessible may report the focus; a container that passes the focus on and also
    // reported it would make two.
    EXPECT_EQ(test::focusedAccessibles(screen.get()).size(), 1)
        << test::focusedAccessibles(screen.get()).join(u", ").toStdString();
    screen->controller().openPackage(0);
    // The focus reaches the package type box after the form opens, not at once, so the test polls
    // for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == u"packageType"_s; },
        2000));
    // Each entry reads "<role number> <name>": here the combo box role as an integer, then its
    // name.
    EXPECT_EQ(test::focusedAccessibles(screen.get()),
              QStringList{u"%1 Package type"_s.arg(int(QAccessible::ComboBox))});
    screen->controller().closeForms();
    screen->controller().toggleSettings();
    // The settings put the focus in a line edit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }, 2000));
    EXPECT_EQ(test::focusedAccessibles(screen.get()).size(), 1)
        << test::focusedAccessibles(screen.get()).join(u", ").toStdString();
    screen->controller().toggleSettings();
    screen->controller().togglePreview();
    deliverPendingAnswers();
    screen->preview()->drawingArea()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(test::focusedAccessibles(screen.get()).size(), 1)
        << test::focusedAccessibles(screen.get()).join(u", ").toStdString();
}

TEST_F(EditorAccessibilityTest, TheMessageDialogIsAnAlertNamedByItsMessage)
{
    open(chipsMod({chip(u"2 pin A"_s, 1)}));
    screen->controller().openPackage(0);
    // A pin count of 1 is below the allowed 2, so saving shows the notification dialog.
    test::retype(child<QWidget>(screen->packageForm(), "pinCount"), u"1"_s);
    screen->savePackage();
    NotificationDialog* dialog = screen->notification();
    ASSERT_NE(dialog, nullptr);
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(dialog);
    // The dialog is a visible alert whose accessible name is the message itself, and its confirm
    // button is named "OK".
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), u"Pin count must be between 2 and 9999!"_s);
    EXPECT_FALSE(alert->state().invisible);
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(dialog->confirmButton());
    EXPECT_EQ(ok->text(QAccessible::Name), u"OK"_s);
}

TEST_F(EditorAccessibilityTest, TheErrorBandIsAnAlertThatShowsWithItsText)
{
    open(chipsMod({}));
    auto* band = child<QLabel>(screen.get(), "editorError");
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(band);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    // With no error, the band is hidden.
    EXPECT_TRUE(alert->state().invisible);

    // The scripted host makes the save dialog fail, and the band must then show that failure's
    // text.
    kit.host.saveDialogAnswers.push_back(HostFailure{u"The dialog could not open."_s});
    screen->controller().saveModFile();
    deliverPendingAnswers();
    EXPECT_FALSE(alert->state().invisible);
    EXPECT_EQ(alert->text(QAccessible::Name), u"The dialog could not open."_s);
}

}  // namespace
}  // namespace vlt
