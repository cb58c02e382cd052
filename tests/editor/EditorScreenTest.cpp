// The editor screen with a scripted host: what it shows of its controller's state and how the
// user's clicks and keys reach it. The logic itself is tested on the controller alone.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include "AnimationsRunning.h"
#include "EditorSideMenu.h"
#include "EditorTestKit.h"
#include "ElidedLabel.h"
#include "ModSettingsForm.h"
#include "NotificationDialog.h"
#include "NumberField.h"
#include "PackageForm.h"
#include "PackageTable.h"
#include "PackageTableView.h"
#include "RemovalNotice.h"
#include "ResearchPreview.h"
#include "SideMenuEntry.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::child;
using test::chip;
using test::chipsMod;
using test::click;
using test::deliverPendingAnswers;
using test::namesOf;
using test::retype;

// Fixture that owns a test kit (store, scripted host, navigator and the context built from them)
// and the screen under test; each test first calls open, then drives the screen through the
// table's signals, clicks and keys and reads back both the widgets and the controller's state.
// Because kit is declared before screen, the screen is destroyed before the kit it was built from.
class EditorScreenTest : public ::testing::Test {
protected:
    // With a document, it is moved into the store; with std::nullopt, the store keeps whatever it
    // already held, which for a fresh fixture is what the fallback test relies on. The screen is
    // then built from the kit's context, so it starts from whatever the store holds at that
    // moment.
    void open(std::optional<ModDocument> document)
    {
        if (document)
            kit.store.set(std::move(*document));
        screen = std::make_unique<EditorScreen>(kit.context);
        // A fixed size keeps layout-dependent checks, such as visual row rectangles and scroll
        // values, the same from run to run.
        screen->resize(1280, 720);
        screen->show();
        screen->activateWindow();
        // The tests that check QApplication::focusWidget() need an active window. This is EXPECT
        // rather than ASSERT, so a window that never activates is reported but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    // Dereferences without a check, so it needs the store to hold a document; the fallback test
    // never calls it.
    const ModDocument& document() { return *kit.store.document(); }
    PackageForm* form() const { return screen->packageForm(); }
    template <typename T = QPushButton>
    T* formChild(const char* name) const
    {
        // The package form may not exist yet, for example before the screen has made it ahead. In
        // that case this gives nullptr instead of searching a null parent. T defaults to
        // QPushButton for the confirm and cancel buttons.
        return form() ? child<T>(form(), name) : nullptr;
    }
    // Confirms the message shown, as the user does.
    void confirmMessage()
    {
        // ASSERT in a void helper only returns from the helper, so a missing dialog fails the test
        // but the calling test still runs on.
        ASSERT_NE(screen->notification(), nullptr);
        click(screen->notification()->confirmButton());
        // Lets the work queued by the click finish before the caller checks the message, the mode
        // or the form.
        deliverPendingAnswers();
    }

    test::ScreenTestKit kit;
    std::unique_ptr<EditorScreen> screen;
};

// Rows 1 and 2 share the name "20 pin X" and differ only in cost (5 and 6). Showing the cost-6
// package therefore proves that the form takes the package at the activated row, not the first one
// with that name.
TEST_F(EditorScreenTest, AClickedRowOpensItsPackageInTheFormWhichCancelDrops)
{
    ResearchRecord entry = newResearchEntry(u"DIP"_s, u"20 pin X"_s);
    entry.cost = 1234;
    open(chipsMod({chip(u"2 pin A"_s, 1), chip(u"20 pin X"_s, 5, 0), chip(u"20 pin X"_s, 6, 0)}, QList{entry}));

    // Emitting the table's signal directly skips the mouse, so this checks the screen's reaction
    // and not hit-testing.
    emit screen->table()->rowActivated(2);
    EXPECT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    ASSERT_NE(form(), nullptr);
    EXPECT_TRUE(form()->isVisible());
    EXPECT_EQ(form()->package(), chip(u"20 pin X"_s, 6, 0));  // the row's own package
    EXPECT_EQ(form()->research(), std::optional(entry));
    EXPECT_EQ(formChild<NumberField>("researchCost")->value(), 1234);
    // While the form is open, both the table and the side menu are hidden.
    EXPECT_FALSE(screen->table()->isVisible());
    EXPECT_FALSE(screen->sideMenu()->isVisible());

    // Cancel drops every change.
    retype(formChild<QWidget>("cost"), u"999"_s);
    click(formChild("packageCancel"));
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_FALSE(screen->controller().openedPackage());
    // The retyped 999 never reaches the document: cancelling leaves package 2 at its original cost
    // of 6.
    EXPECT_EQ(document().packages[2].cost, 6);
    EXPECT_TRUE(screen->table()->isVisible());
}

// What a package form shows and holds, control by control, and its picture.
struct FormState {
    // A std::string, so that gtest prints both sides in full when two forms differ.
    std::string controls;  // one line a control, readable when two differ
    QImage picture;
};

// Builds one line per named control: its visibility relative to the form, whether it is enabled,
// and a value that depends on its type. For example, "cost shown enabled value 999". It then adds
// the form's message and a rendered image, so two forms compare equal only if they hold and draw
// the same thing.
FormState stateOf(PackageForm* form)
{
    FormState state;
    QStringList lines;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Unnamed widgets and Qt's internal "qt_" children are skipped, so only the form's own
        // controls take part.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s))
            continue;
        // isVisibleTo(form) judges visibility relative to the form, so the result does not depend
        // on whether the form itself is currently on screen.
        QString line = widget->objectName() + (widget->isVisibleTo(form) ? u" shown"_s : u" hidden"_s) +
                       (widget->isEnabled() ? u" enabled"_s : u" disabled"_s);
        if (auto* number = qobject_cast<NumberField*>(widget))
            line += u" value "_s + (number->value() ? QString::number(*number->value()) : u"none"_s);
        else if (auto* select = qobject_cast<QComboBox*>(widget))
            line += u" option "_s + QString::number(select->currentIndex());
        else if (auto* text = qobject_cast<QLineEdit*>(widget))
            line += u" text "_s + text->text() + (text->isUndoAvailable() ? u" undo"_s : QString());
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            line += box->isChecked() ? u" ticked"_s : u" clear"_s;
        else if (auto* label = qobject_cast<QLabel*>(widget))
            line += u" label "_s + label->text();
        lines.append(line);
    }
    // Sorting removes any dependence on the order in which findChildren returns widgets. The
    // message line is appended after the sort, so it always comes last.
    lines.sort();
    lines.append(u"message "_s + form->notifText());
    state.controls = lines.join(u'\n').toStdString();
    // grab() renders the form into a pixmap, which catches differences such as leftover styling
    // that the text lines cannot show.
    state.picture = form->grab().toImage();
    return state;
}

// The editor makes its package form once and starts it over for each package: after an edit,
// a research toggle, a custom type and a refused save left frozen, the next package shows
// exactly what a form made for it alone shows.
TEST_F(EditorScreenTest, AReusedPackageFormShowsWhatANewOneShows)
{
    ResearchRecord entry = newResearchEntry(u"DIP"_s, u"20 pin X"_s);
    entry.cost = 1234;
    const ModDocument mod = chipsMod({chip(u"2 pin A"_s, 1), chip(u"20 pin X"_s, 5, 0)}, QList{entry});
    // Until the form's posted work is done and no fade or slide under the screen still runs.
    const auto settle = [this] {
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !animationsRunning(screen.get()); }, 2000));
    };

    // Row 1 reopens the very package that was edited, while row 0 switches to a different one.
    // Each case must end up matching a form built fresh for that row.
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        // open takes its argument by value, so mod itself is copied and stays intact for the
        // comparisons below.
        open(mod);
        emit screen->table()->rowActivated(1);
        PackageForm* const reused = form();
        ASSERT_NE(reused, nullptr);
        // Every kind of control is dirtied: both numbers, the research tick, a custom type with
        // its name, and an empty pin count. The empty pin count makes the save refused, which
        // freezes the form.
        retype(formChild<QWidget>("cost"), u"999"_s);
        retype(formChild<QWidget>("researchCost"), u"77"_s);
        click(formChild<QCheckBox>("researched"));
        test::choose(formChild<QComboBox>("packageType"), u"Custom"_s);
        retype(formChild<QWidget>("customPackageName"), u"Zed"_s);
        retype(formChild<QWidget>("pinCount"), QString());
        click(formChild("packageConfirm"));
        ASSERT_TRUE(reused->isFrozen());
        // Closing while frozen is part of the state that must not leak into the next open.
        screen->controller().closeForms();

        emit screen->table()->rowActivated(row);
        // The same PackageForm object must come back, or the test would not be exercising reuse at
        // all.
        ASSERT_EQ(form(), reused);
        settle();
        const FormState again = stateOf(form());
        // The refused save left the document untouched.
        EXPECT_EQ(document(), mod);

        // A form made for this very open: the row is chosen before the screen has painted,
        // so before it makes its form ahead.
        screen.reset();
        kit.store.set(mod);
        screen = std::make_unique<EditorScreen>(kit.context);
        screen->resize(1280, 720);
        screen->show();
        emit screen->table()->rowActivated(row);
        // Activation comes after the row is chosen, so the form shown is the one made for this
        // open.
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        settle();
        const FormState fresh = stateOf(form());
        EXPECT_EQ(again.controls, fresh.controls);
        // QImage has no gtest printer, so the images are compared with == inside EXPECT_TRUE.
        EXPECT_TRUE(again.picture == fresh.picture);
        // The screen is destroyed before the next iteration, so each round starts with open on a
        // new screen.
        screen.reset();
    }
}

// Once the editor shows, its package form is made while the user looks at the table; the
// first open then only starts it over.
TEST_F(EditorScreenTest, ThePackageFormIsReadyBeforeTheFirstOpen)
{
    open(chipsMod({chip(u"2 pin A"_s, 1), chip(u"20 pin X"_s, 5)}));
    // The form is made only after the screen shows, hence the wait rather than an immediate check.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form() != nullptr; }, 2000));
    PackageForm* const ready = form();
    EXPECT_FALSE(ready->isVisible());
    // Making the form ahead leaves the document unchanged.
    EXPECT_EQ(document(), chipsMod({chip(u"2 pin A"_s, 1), chip(u"20 pin X"_s, 5)}));

    emit screen->table()->rowActivated(1);
    ASSERT_EQ(form(), ready);
    EXPECT_TRUE(ready->isVisible());
    // A pin count of 20, taken from "20 pin X", shows that the prepared form was started over with
    // the activated package.
    EXPECT_EQ(formChild<NumberField>("pinCount")->value(), 20);
}

// The editor's own refusal shows in the dialog like the form's, and freezes the form until the
// user confirms it; a name that passes is committed and the table shows it.
TEST_F(EditorScreenTest, AnEditorRefusalFreezesTheFormUntilConfirmed)
{
    open(chipsMod({chip(u"20 pin X"_s, 1), chip(u"30 pin Y"_s, 2)}));
    emit screen->table()->rowActivated(0);
    // Choosing Custom with pin count 30 and name Y produces "30 pin Y", which is the name of the
    // other package and triggers the editor's duplicate refusal.
    test::choose(formChild<QComboBox>("packageType"), u"Custom"_s);
    retype(formChild<QWidget>("pinCount"), u"30"_s);
    retype(formChild<QWidget>("customPackageName"), u"Y"_s);
    click(formChild("packageConfirm"));
    EXPECT_EQ(screen->controller().notifText(), QString::fromUtf16(DUPLICATE_IN_MOD_MESSAGE));
    ASSERT_NE(screen->notification(), nullptr);
    EXPECT_TRUE(screen->notification()->isVisible());
    EXPECT_TRUE(form()->isFrozen());
    EXPECT_EQ(screen->controller().mode(), EditorMode::EditPackage);
    confirmMessage();
    EXPECT_TRUE(screen->controller().notifText().isEmpty());
    EXPECT_FALSE(form()->isFrozen());

    // With 19 pins the name becomes "19 pin Y". Nothing else has that name, so the save commits
    // and the package keeps its place at row 0.
    retype(formChild<QWidget>("pinCount"), u"19"_s);
    click(formChild("packageConfirm"));
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"19 pin Y"_s, u"30 pin Y"_s}));
    // Column 2 of the table model holds the package name, which is read here to confirm that the
    // table was refreshed.
    EXPECT_EQ(screen->table()->view()->model()->index(0, 2).data().toString(), u"19 pin Y"_s);
}

TEST_F(EditorScreenTest, FormMessagesShowInTheDialogAndFreezeTheForm)
{
    open(chipsMod({chip(u"20 pin X"_s, 1)}));
    emit screen->table()->rowActivated(0);
    // A pin count of 1 is below the allowed minimum of 2, so the form itself refuses the save.
    retype(formChild<QWidget>("pinCount"), u"1"_s);
    click(formChild("packageConfirm"));
    EXPECT_EQ(screen->controller().notifText(),
              u"Pin count must be between <strong>2</strong> and <strong>9999</strong>!"_s);
    ASSERT_NE(screen->notification(), nullptr);
    EXPECT_EQ(screen->notification()->message(), screen->controller().notifText());
    confirmMessage();
    // Confirming removes the dialog entirely and clears the form's message, but the form stays
    // open for another try.
    EXPECT_EQ(screen->notification(), nullptr);
    EXPECT_TRUE(form()->notifText().isEmpty());
    EXPECT_EQ(screen->controller().mode(), EditorMode::EditPackage);
}

TEST_F(EditorScreenTest, ResearchMarkedOnAPackageWithoutEntryGetsTheFormDefaultsOnTheGrid)
{
    // A package read as needing research, with no entry: saved untouched, it gets one, with
    // X raised to 1 like every entry the form saves.
    open(chipsMod({chip(u"40 pin PLCC"_s, 1, 0)}, std::nullopt));
    emit screen->table()->rowActivated(0);
    // The form starts with no research entry, and on save one is created from the form's defaults.
    EXPECT_FALSE(form()->research());
    click(formChild("packageConfirm"));
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    ResearchRecord expected = newResearchEntry(u"PLCC"_s, u"40 pin PLCC"_s);
    expected.x = 1;
    ASSERT_TRUE(document().research);
    EXPECT_EQ(*document().research, QList{expected});
}

TEST_F(EditorScreenTest, TheRemovalNoticeNamesTheLatestRemovalUntilUndoneOrTimedOut)
{
    const ResearchRecord entry = newResearchEntry(u"DIP"_s, u"30 pin B"_s);
    open(chipsMod({chip(u"20 pin A"_s, 1), chip(u"30 pin B"_s, 2, 0), chip(u"40 pin C"_s, 3)}, QList{entry}));
    RemovalNotice* notice = screen->removalNotice();

    // The second request also targets row 0, which by then holds "30 pin B". The notice therefore
    // names that package, which is the latest removal.
    emit screen->table()->removeRequested(0);
    emit screen->table()->removeRequested(0);
    EXPECT_TRUE(notice->isPresented());
    EXPECT_EQ(notice->packageName(), u"30 pin B"_s);
    EXPECT_EQ(screen->table()->view()->model()->rowCount(), 2);  // one package and the add row

    // Undo brings back only the latest removal, together with its research entry. "20 pin A" stays
    // removed.
    click(notice->undoButton());
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"30 pin B"_s, u"40 pin C"_s}));
    EXPECT_EQ(*document().research, QList{entry});
    EXPECT_FALSE(notice->isPresented());

    // Hidden while a form shows, back once it closes, gone when the time is up.
    emit screen->table()->removeRequested(1);
    emit screen->table()->rowActivated(0);
    EXPECT_FALSE(notice->isPresented());
    screen->controller().closeForms();
    EXPECT_TRUE(notice->isPresented());
    // A 1 ms interval makes the undo window run out almost at once, so the expiry path can be
    // tested without waiting.
    screen->controller().undoTimer()->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->controller().removedItem(); }, 2000));
    // The notice stops counting as presented as soon as the removal expires, while it is still
    // visible during its slide out.
    EXPECT_FALSE(notice->isPresented());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 2000));  // slid out
    EXPECT_EQ(namesOf(document().packages), QStringList{u"30 pin B"_s});
}

// Undo and Redo of the Edit menu act on the held mod's history while the table shows: undoing
// the latest removal puts the package back where it was and takes the notice away.
TEST_F(EditorScreenTest, UndoingTheRemovalFromTheHistoryTakesTheNoticeAway)
{
    // The group stands in for the window's Edit menu: opening the editor makes the store's history
    // the group's active stack.
    QUndoGroup group;  // as the window's Edit menu sees it
    group.addStack(&kit.store.history());
    open(chipsMod({chip(u"2 pin A"_s, 30), chip(u"3 pin B"_s, 20)}));
    EXPECT_EQ(group.activeStack(), &kit.store.history());

    emit screen->table()->removeRequested(0);
    EXPECT_EQ(group.undoText(), u"Remove 2 pin A"_s);
    group.undo();
    EXPECT_FALSE(screen->removalNotice()->isPresented());
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"2 pin A"_s, u"3 pin B"_s}));
    // Three rows means the two restored packages plus the add row.
    EXPECT_EQ(screen->table()->view()->model()->rowCount(), 3);
    group.redo();
    EXPECT_EQ(namesOf(document().packages), QStringList{u"3 pin B"_s});

    // Not while a form shows; and the history stays with the mod when the editor goes.
    emit screen->table()->rowActivated(0);
    // An open form takes the history out of the group, so Undo from the menu cannot change the
    // document behind the form.
    EXPECT_EQ(group.activeStack(), nullptr);
    screen.reset();
    EXPECT_EQ(group.activeStack(), nullptr);
    // Destroying the screen leaves the removal command on the store's own stack.
    EXPECT_EQ(kit.store.history().undoText(), u"Remove 2 pin A"_s);
}

TEST_F(EditorScreenTest, TabReachesTheTableTheAddRowAndTheSideMenu)
{
    open(chipsMod({chip(u"2 pin A"_s, 30)}));
    ASSERT_EQ(QApplication::focusWidget(), screen->table()->view());  // the table takes the keys at once
    QSet<QString> reached;
    // Eight Tab presses go round the focus chain. Only membership is checked, so the order and any
    // repeats (which the QSet collapses) do not matter.
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->accessibleName();
    }
    for (const QString& name :
         {u"Add package"_s, u"Preview R&D"_s, u"Mod settings"_s, u"Save mod file"_s, u"Back to menu"_s})
        EXPECT_TRUE(reached.contains(name)) << name.toStdString();

    // Enter presses the focused entry.
    screen->sideMenu()->entry(EditorSideMenu::Entry::Preview)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->controller().mode() == EditorMode::Preview; }, 1000));
}

TEST_F(EditorScreenTest, SaveModFileReportsFailuresInTheBandWhichStays)
{
    open(chipsMod({}, QList<ResearchRecord>{}));
    auto* band = child<QLabel>(screen.get(), "editorError");

    // Each queued answer is used by one save attempt, in order. An empty optional stands for a
    // cancelled dialog.
    kit.host.saveDialogAnswers.push_back(std::optional<QString>());  // cancelled
    screen->controller().saveModFile();
    deliverPendingAnswers();
    ASSERT_EQ(kit.host.saveDialogRequests.size(), 1);
    // The title combines the mod's name and version from the document's meta.
    EXPECT_EQ(kit.host.saveDialogRequests[0].title, u"Save Chips 1.0"_s);
    ASSERT_EQ(kit.host.saveDialogRequests[0].filters.size(), 1);
    EXPECT_EQ(kit.host.saveDialogRequests[0].filters[0].name, u"Mod file"_s);
    EXPECT_EQ(kit.host.saveDialogRequests[0].filters[0].extensions, QStringList{u"vltmod"_s});
    // A cancelled dialog writes nothing and raises no error.
    EXPECT_TRUE(kit.host.writeRequests.isEmpty());
    EXPECT_FALSE(band->isVisible());

    kit.host.saveDialogAnswers.push_back(HostFailure{u"The dialog could not open."_s});
    screen->controller().saveModFile();
    deliverPendingAnswers();
    EXPECT_EQ(screen->controller().errorText(), u"The dialog could not open."_s);
    EXPECT_TRUE(band->isVisible());

    kit.host.saveDialogAnswers.push_back(std::optional(u"/mods/a.vltmod"_s));
    kit.host.writeAnswers.push_back(HostFailure{u"Disk <b>full</b> & more"_s});
    screen->controller().saveModFile();
    deliverPendingAnswers();
    // The failure text contains markup and must appear literally, which is why the band uses plain
    // text.
    EXPECT_EQ(band->text(), u"Disk <b>full</b> & more"_s);
    EXPECT_EQ(band->textFormat(), Qt::PlainText);

    // An empty mod is its header lines; a later success leaves the band as it is.
    kit.host.saveDialogAnswers.push_back(std::optional(u"/mods/b.vltmod"_s));
    kit.host.writeAnswers.push_back(HostDone{});
    // Ctrl+S reaches the same save path as the controller call.
    QTest::keyClick(screen.get(), Qt::Key_S, Qt::ControlModifier);
    deliverPendingAnswers();
    // There are two writes because the cancelled attempt and the dialog failure never got as far
    // as writing.
    ASSERT_EQ(kit.host.writeRequests.size(), 2);
    EXPECT_EQ(kit.host.writeRequests[1].first, u"/mods/b.vltmod"_s);
    EXPECT_EQ(
        kit.host.writeRequests[1].second,
        QByteArray("[Author: Ann][Name: Chips][Mod Version: 1.0][Supported Version: 0.2.12][Tool Version: 1.0.0]\n"
                   "--Generated by Voltaria Mod Tool by Zedrin--"));
    // A later successful save leaves the earlier error text in place.
    EXPECT_EQ(screen->controller().errorText(), u"Disk <b>full</b> & more"_s);
    EXPECT_TRUE(band->isVisible());
}

TEST_F(EditorScreenTest, SettingsTypedInTheFormReachTheHeaderOnceCommitted)
{
    open(chipsMod({}));
    // The host's version reply "[2.0]" is stored without its brackets as the tool version.
    kit.host.versionAnswer = u"[2.0]"_s;

    screen->controller().toggleSettings();
    EXPECT_EQ(screen->controller().mode(), EditorMode::EditMeta);
    // The typed name "  [Test] " is committed as "Test", with the spaces and brackets dropped.
    retype(child<QLineEdit>(screen->settingsForm(), "settingsName"), u"  [Test] "_s);
    click(child<QPushButton>(screen->settingsForm(), "settingsConfirm"));
    deliverPendingAnswers();
    EXPECT_EQ(document().meta, (ModMeta{u"Ann"_s, u"Test"_s, u"1.0"_s, u"0.2.12"_s, u"2.0"_s}));
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    // The settings form is deleted once committed, not merely hidden.
    EXPECT_EQ(screen->settingsForm(), nullptr);
    QApplication::processEvents();  // the header lays itself out for the new name
    EXPECT_EQ(child<QLabel>(screen.get(), "editorModName")->text(), u"Test"_s);

    // Pressing "Mod settings" again drops the copy unsaved.
    screen->controller().toggleSettings();
    retype(child<QLineEdit>(screen->settingsForm(), "settingsName"), u"Dropped"_s);
    // Clicking the Settings entry while the form is open toggles it shut without saving, so the
    // typed name is dropped.
    click(screen->sideMenu()->entry(EditorSideMenu::Entry::Settings));
    deliverPendingAnswers();
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_EQ(document().meta.name, u"Test"_s);
}

TEST_F(EditorScreenTest, SideMenuTogglesItsViewsAndWidensWhileThePointerIsOver)
{
    open(chipsMod({chip(u"20 pin X"_s, 1)}));
    EditorSideMenu* menu = screen->sideMenu();
    SideMenuEntry* preview = menu->entry(EditorSideMenu::Entry::Preview);
    SideMenuEntry* settings = menu->entry(EditorSideMenu::Entry::Settings);

    const QStringList labels{u"Preview R&D"_s, u"Mod settings"_s, u"Save mod file"_s, u"Back to menu"_s};
    // Entries 0 to 3 are reached by casting the index, which relies on the enum's order matching
    // the labels list.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu->entry(static_cast<EditorSideMenu::Entry>(i))->accessibleName(), labels[i]);

    // The menu starts collapsed with no label width and widens only while the pointer is over it.
    EXPECT_EQ(menu->labelWidth(), 0);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(menu, &enter);
    EXPECT_TRUE(screen->menuExpanded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->labelWidth() == menu->expandedLabelWidth(); }, 2000));
    EXPECT_GT(menu->labelWidth(), 0);
    // The expanded width is bounded by the width of 16 digits plus 1 pixel.
    EXPECT_LE(menu->labelWidth(), menu->fontMetrics().horizontalAdvance(u'0') * 16 + 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(menu, &leave);
    EXPECT_FALSE(screen->menuExpanded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->labelWidth() == 0; }, 2000));

    click(preview);
    EXPECT_EQ(screen->controller().mode(), EditorMode::Preview);
    ASSERT_NE(screen->preview(), nullptr);
    EXPECT_TRUE(screen->preview()->isVisible());
    EXPECT_TRUE(preview->isActive());
    click(settings);  // switching over
    EXPECT_EQ(screen->controller().mode(), EditorMode::EditMeta);
    EXPECT_FALSE(preview->isActive());
    EXPECT_TRUE(settings->isActive());
    // The first click switches from settings back to the preview, and the second click on the
    // active entry closes it.
    click(preview);
    click(preview);
    EXPECT_EQ(screen->controller().mode(), EditorMode::None);
    EXPECT_TRUE(screen->table()->isVisible());

    click(menu->entry(EditorSideMenu::Entry::Back));
    EXPECT_EQ(kit.navigator.routes, QStringList{u"/"_s});
    // Going back navigates home but leaves the document in the store.
    EXPECT_NE(kit.store.document(), nullptr);
}

TEST_F(EditorScreenTest, TextsFromTheFileShowLiterallyAndNeverWidenTheWindow)
{
    ModDocument document = chipsMod({});
    // These texts are extremely long and contain markup. They must neither be interpreted as
    // markup nor force the window wider.
    document.meta.name = QString(200000, u'W') + u"<b>&"_s;
    document.meta.version = u"<i>1</i>"_s + QString(50000, u'9');
    open(document);
    QApplication::processEvents();
    EXPECT_LE(screen->minimumSizeHint().width(), 600);
    auto* name = child<QLabel>(screen.get(), "editorModName");
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    // The name is elided with a trailing ellipsis, so the label fits inside the screen.
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026)));
    EXPECT_LE(name->width(), screen->width());
    auto* version = child<ElidedLabel>(screen.get(), "editorModVersion");
    EXPECT_EQ(version->textFormat(), Qt::PlainText);
    // The version is shown in brackets exactly as stored, markup included.
    EXPECT_EQ(version->plainText(), u"[<i>1</i>"_s + QString(50000, u'9') + u']');
}

TEST_F(EditorScreenTest, WithoutADocumentTheFallbackLeadsHome)
{
    // With nothing in the store, the header and side menu are hidden and the fallback shows
    // instead.
    open(std::nullopt);
    EXPECT_FALSE(child<QWidget>(screen.get(), "editorHeader")->isVisible());
    EXPECT_FALSE(screen->sideMenu()->isVisible());
    EXPECT_TRUE(child<QWidget>(screen.get(), "editorFallback")->isVisible());
    EXPECT_EQ(child<QLabel>(screen.get(), "editorFallbackHeading")->text(), u"Uh oh!"_s);
    EXPECT_EQ(child<QLabel>(screen.get(), "editorFallbackText")->text(),
              u"Looks like the mod was loaded incorrectly.\nPlease reload the editor."_s);
    click(child<QPushButton>(screen.get(), "editorFallbackBack"));
    EXPECT_EQ(kit.navigator.routes, QStringList{u"/"_s});
}

TEST_F(EditorScreenTest, ClosingAFormRestoresTheTablesScroll)
{
    QList<PackageRecord> many;
    // There are 300 packages, "100 pin DIP" to "399 pin DIP" with costs 0 to 299, which is enough
    // rows for the table to scroll.
    for (int i = 0; i < 300; ++i)
        many << chip(u"%1 pin DIP"_s.arg(100 + i), i);
    open(chipsMod(many));
    QApplication::processEvents();
    screen->table()->setVerticalScroll(40);
    const int before = screen->table()->verticalScroll();
    ASSERT_GT(before, 0);

    // Opening a form stores the current scroll value, and cancelling must restore exactly that
    // value.
    emit screen->table()->rowActivated(3);  // a row in view
    EXPECT_EQ(screen->savedScroll(), before);
    click(formChild("packageCancel"));
    QApplication::processEvents();
    EXPECT_EQ(screen->table()->verticalScroll(), before);
}

}  // namespace
}  // namespace vlt
