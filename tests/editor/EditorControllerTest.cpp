// The editor's controller without a widget, over a store and a scripted host: sorting, opening
// and committing packages with their research entries, removal with the removal notice's
// undo, adding, the settings, the mod file and its clean state, and the history of changes.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoGroup>
#include <QUndoStack>

#include "EditorController.h"
#include "EditorTestKit.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::chip;
using test::chipsMod;
using test::deliverPendingAnswers;
using test::namesOf;

class EditorControllerTest : public ::testing::Test {
protected:
    void open(ModDocument document)
    {
        controller.reset();
        store.set(std::move(document));
        controller = std::make_unique<EditorController>(store, host);
    }
    const ModDocument& document() { return *store.document(); }
    QStringList rows() const { return namesOf(controller->rowList()); }
    QUndoStack& history() { return store.history(); }

    ModStore store;
    test::FakeHostOperations host;
    std::unique_ptr<EditorController> controller;
};

TEST_F(EditorControllerTest, HeaderClicksSortStablyAndNeverReturnToDocumentOrder)
{
    open(chipsMod({chip(u"9 pin b"_s, 30), chip(u"10 pin C"_s, 10), chip(u"9 pin A"_s, 30), chip(u"2 pin Z"_s, 20)}));
    EXPECT_EQ(controller->sortKey(), u"default"_s);
    EXPECT_EQ(rows(), namesOf(document().packages));

    const struct {
        QString click;
        QString key;
        bool descending;
        QStringList rows;
    } steps[] = {
        // Equal costs keep their table order in both directions.
        {u"cost"_s, u"cost"_s, false, {u"10 pin C"_s, u"2 pin Z"_s, u"9 pin b"_s, u"9 pin A"_s}},
        {u"cost"_s, u"cost"_s, true, {u"9 pin b"_s, u"9 pin A"_s, u"2 pin Z"_s, u"10 pin C"_s}},
        // Names by code units: "10" before "2" before "9", upper case before lower.
        {u"name"_s, u"name"_s, false, {u"10 pin C"_s, u"2 pin Z"_s, u"9 pin A"_s, u"9 pin b"_s}},
        {u"default"_s, u"name"_s, false, {u"10 pin C"_s, u"2 pin Z"_s, u"9 pin A"_s, u"9 pin b"_s}},
        {u"name"_s, u"name"_s, true, {u"9 pin b"_s, u"9 pin A"_s, u"2 pin Z"_s, u"10 pin C"_s}},
        {u"cost"_s, u"cost"_s, false, {u"10 pin C"_s, u"2 pin Z"_s, u"9 pin b"_s, u"9 pin A"_s}},
    };
    for (const auto& step : steps) {
        controller->headerClicked(step.click);
        EXPECT_EQ(controller->sortKey(), step.key) << step.click.toStdString();
        EXPECT_EQ(controller->sortDescending(), step.descending) << step.click.toStdString();
        EXPECT_EQ(rows(), step.rows) << step.click.toStdString();
    }
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"9 pin b"_s, u"10 pin C"_s, u"9 pin A"_s, u"2 pin Z"_s}));
    EXPECT_FALSE(history().canUndo());  // sorting changes no document
}

// A row opens the package it shows, also when an earlier package bears the same name; its
// research entry is the first of that name.
TEST_F(EditorControllerTest, ARowOpensThePackageItShowsWithItsResearchEntry)
{
    ResearchRecord entry = newResearchEntry(u"DIP"_s, u"20 pin X"_s);
    entry.cost = 1234;
    open(chipsMod({chip(u"2 pin A"_s, 1), chip(u"20 pin X"_s, 5, 0), chip(u"20 pin X"_s, 6, 0)}, QList{entry}));
    controller->headerClicked(u"cost"_s);
    controller->headerClicked(u"cost"_s);  // 6, 5, 1

    QSignalSpy opened(controller.get(), &EditorController::packageOpened);
    controller->openPackage(0);
    EXPECT_EQ(controller->mode(), EditorMode::EditPackage);
    ASSERT_TRUE(controller->openedPackage());
    EXPECT_EQ(*controller->openedPackage(), (OpenedPackage{2, chip(u"20 pin X"_s, 6, 0), entry}));
    EXPECT_EQ(opened.count(), 1);

    controller->closeForms();
    EXPECT_EQ(controller->mode(), EditorMode::None);
    EXPECT_FALSE(controller->openedPackage());
    controller->openPackage(1);
    EXPECT_EQ(controller->openedPackage()->index, 1);
    controller->openPackage(7);  // no such row: the open form stays
    EXPECT_EQ(controller->openedPackage()->index, 1);
}

TEST_F(EditorControllerTest, SavePackageRefusesNamesInOrderThenCommitsAStep)
{
    open(chipsMod({chip(u"20 pin X"_s, 1), chip(u"30 pin Y"_s, 2)}));
    controller->openPackage(0);
    const struct {
        QString name;
        QString message;
    } refusals[] = {
        {u"30 pin Y|"_s, QString::fromUtf16(INVALID_PACKAGE_NAME_MESSAGE)},
        {u"30 pin Y"_s, QString::fromUtf16(DUPLICATE_IN_MOD_MESSAGE)},
        {u"18 pin DIP"_s, QString::fromUtf16(DUPLICATE_IN_BASE_GAME_MESSAGE)},
    };
    for (const auto& refusal : refusals) {
        controller->savePackage(chip(refusal.name, 1), std::nullopt);
        EXPECT_EQ(controller->notifText(), refusal.message);
        EXPECT_EQ(controller->mode(), EditorMode::EditPackage);
        controller->setNotifText(QString());  // the user confirms the message
    }
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"20 pin X"_s, u"30 pin Y"_s}));
    EXPECT_FALSE(history().canUndo());

    QSignalSpy closed(controller.get(), &EditorController::formsClosed);
    controller->savePackage(chip(u"19 pin DIP"_s, 1), std::nullopt);
    EXPECT_EQ(controller->mode(), EditorMode::None);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"19 pin DIP"_s, u"30 pin Y"_s}));
    EXPECT_EQ(rows(), namesOf(document().packages));
    EXPECT_EQ(history().undoText(), u"Edit 19 pin DIP"_s);

    // Saved unchanged: nothing to undo, and the form closes all the same.
    controller->openPackage(1);
    controller->savePackage(chip(u"30 pin Y"_s, 2), std::nullopt);
    EXPECT_EQ(controller->mode(), EditorMode::None);
    EXPECT_EQ(history().count(), 1);
}

TEST_F(EditorControllerTest, OnlyTheLatestRemovalCanBeUndoneWithinTenSeconds)
{
    const ResearchRecord entry = newResearchEntry(u"DIP"_s, u"30 pin B"_s);
    open(chipsMod({chip(u"20 pin A"_s, 1), chip(u"30 pin B"_s, 2, 0), chip(u"40 pin C"_s, 3)}, QList{entry}));
    QTimer* timer = controller->undoTimer();

    controller->removePackage(0);
    EXPECT_EQ(controller->removedItem()->pckg.name, u"20 pin A"_s);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), EditorController::UNDO_MS);
    timer->start(60);  // most of the ten seconds have gone

    controller->removePackage(0);  // "30 pin B" and its research entry
    EXPECT_EQ(controller->removedItem(), (RemovedPackage{chip(u"30 pin B"_s, 2, 0), 0, entry}));
    EXPECT_EQ(timer->interval(), EditorController::UNDO_MS);
    EXPECT_GT(timer->remainingTime(), EditorController::UNDO_MS - 1000);
    EXPECT_EQ(rows(), QStringList{u"40 pin C"_s});
    EXPECT_TRUE(document().research->isEmpty());

    controller->undoRemove();
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"30 pin B"_s, u"40 pin C"_s}));
    EXPECT_EQ(*document().research, QList{entry});
    EXPECT_FALSE(controller->removedItem());
    EXPECT_FALSE(timer->isActive());
    controller->undoRemove();  // nothing left to undo
    EXPECT_EQ(document().packages.size(), 2);

    // A removal that is left alone can no longer be undone once the time is up.
    controller->removePackage(1);
    timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !controller->removedItem(); }, 2000));
    EXPECT_EQ(namesOf(document().packages), QStringList{u"30 pin B"_s});
}

TEST_F(EditorControllerTest, UndoWhileSortedReturnsToTheTablePositionAndResorts)
{
    open(chipsMod({chip(u"2 pin A"_s, 30), chip(u"3 pin B"_s, 20), chip(u"4 pin C"_s, 10)}));
    controller->headerClicked(u"cost"_s);
    controller->removePackage(1);  // "3 pin B", second in the table, second in the document
    controller->removePackage(0);  // "4 pin C", first in the table, last in the document
    EXPECT_EQ(controller->removedItem()->id, 0);
    controller->undoRemove();
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"4 pin C"_s, u"2 pin A"_s}));
    EXPECT_EQ(rows(), (QStringList{u"4 pin C"_s, u"2 pin A"_s}));
    EXPECT_EQ(controller->sortKey(), u"cost"_s);
}

// Of two packages with the same name, the row clicked is the one removed, so the table and
// the document (and the file) agree; undoing gives back that package.
TEST_F(EditorControllerTest, RemovingOneOfTwoPackagesOfTheSameNameRemovesTheOneItsRowShows)
{
    const QList<PackageRecord> both{chip(u"44 pin D"_s, 500), chip(u"44 pin D"_s, 600)};
    open(chipsMod(both));
    controller->removePackage(1);
    EXPECT_EQ(document().packages, QList{chip(u"44 pin D"_s, 500)});
    ASSERT_EQ(controller->rowList().size(), 1);
    EXPECT_EQ(controller->rowList()[0], (PackageRow{chip(u"44 pin D"_s, 500), 0}));

    history().undo();
    EXPECT_EQ(document().packages, both);
    EXPECT_EQ(controller->rowList(), rowsInDocumentOrder(both));

    // Sorted the other way, the first row shows the $600 package.
    controller->headerClicked(u"cost"_s);
    controller->headerClicked(u"cost"_s);
    controller->removePackage(0);
    EXPECT_EQ(document().packages, QList{chip(u"44 pin D"_s, 500)});
    controller->undoRemove();  // the notice puts it at the row's table position
    EXPECT_EQ(document().packages, (QList{chip(u"44 pin D"_s, 600), chip(u"44 pin D"_s, 500)}));
}

TEST_F(EditorControllerTest, AddOpensTheNewPackageWhichStaysWhenCancelled)
{
    open(chipsMod({chip(u"20 pin X"_s, 1)}));
    controller->headerClicked(u"name"_s);
    controller->headerClicked(u"name"_s);

    for (int added = 1; added <= 2; ++added) {
        controller->addPackage();
        EXPECT_EQ(controller->mode(), EditorMode::EditPackage);
        // The new package itself, also when an earlier one bears the same name.
        EXPECT_EQ(controller->openedPackage(), (OpenedPackage{added, newPackage(), std::nullopt}));
        EXPECT_EQ(history().undoText(), u"Add 14 pin DIP"_s);
        controller->closeForms();
    }
    EXPECT_EQ(namesOf(document().packages), (QStringList{u"20 pin X"_s, u"14 pin DIP"_s, u"14 pin DIP"_s}));
    EXPECT_EQ(rows(), (QStringList{u"20 pin X"_s, u"14 pin DIP"_s, u"14 pin DIP"_s}));

    controller->addPackage();
    controller->savePackage(newPackage(), std::nullopt);
    EXPECT_EQ(controller->notifText(), QString::fromUtf16(DUPLICATE_IN_MOD_MESSAGE));
}

TEST_F(EditorControllerTest, SettingsCommitCleanedOrNotAtAll)
{
    open(chipsMod({}));
    host.versionAnswer = u"[2.0]"_s;

    controller->toggleSettings();
    EXPECT_EQ(controller->mode(), EditorMode::EditMeta);
    EXPECT_EQ(controller->metaCopy(), document().meta);
    ModMeta typed = document().meta;
    typed.name = u"  [Test] "_s;
    controller->saveSettings(typed);
    EXPECT_EQ(document().meta.name, u"Chips"_s);  // committed when the host answers
    deliverPendingAnswers();
    EXPECT_EQ(document().meta, (ModMeta{u"Ann"_s, u"Test"_s, u"1.0"_s, u"0.2.12"_s, u"2.0"_s}));
    EXPECT_EQ(controller->mode(), EditorMode::None);
    EXPECT_FALSE(controller->metaCopy());
    EXPECT_EQ(history().undoText(), u"Edit mod settings"_s);

    // An author cleared to nothing drops the whole change, and the form still closes.
    controller->toggleSettings();
    typed = document().meta;
    typed.name = u"Other"_s;
    typed.author = u"[ ]"_s;
    controller->saveSettings(typed);
    deliverPendingAnswers();
    EXPECT_EQ(document().meta.name, u"Test"_s);
    EXPECT_EQ(controller->mode(), EditorMode::None);
    EXPECT_EQ(history().count(), 1);

    // Toggled again, the copy goes unsaved.
    controller->toggleSettings();
    controller->toggleSettings();
    EXPECT_EQ(controller->mode(), EditorMode::None);
    EXPECT_FALSE(controller->metaCopy());
}

TEST_F(EditorControllerTest, SaveModFileReportsFailuresAndMarksTheSavedState)
{
    open(chipsMod({chip(u"20 pin X"_s, 1)}));
    history().resetClean();  // as if the held mod had changes nobody saved

    host.saveDialogAnswers.push_back(std::optional<QString>());  // cancelled
    controller->saveModFile();
    deliverPendingAnswers();
    ASSERT_EQ(host.saveDialogRequests.size(), 1);
    EXPECT_EQ(host.saveDialogRequests[0].title, u"Save Chips 1.0"_s);
    EXPECT_TRUE(host.writeRequests.isEmpty());
    EXPECT_TRUE(controller->errorText().isEmpty());

    host.saveDialogAnswers.push_back(HostFailure{u"The dialog could not open."_s});
    controller->saveModFile();
    deliverPendingAnswers();
    EXPECT_EQ(controller->errorText(), u"The dialog could not open."_s);

    host.saveDialogAnswers.push_back(std::optional(u"/mods/a.vltmod"_s));
    host.writeAnswers.push_back(HostFailure{u"Disk full"_s});
    controller->saveModFile();
    deliverPendingAnswers();
    EXPECT_EQ(controller->errorText(), u"Disk full"_s);
    EXPECT_FALSE(history().isClean());

    // Saved: the history's state is the file's, until the next change and again after its undo.
    controller->removePackage(0);
    host.saveDialogAnswers.push_back(std::optional(u"/mods/b.vltmod"_s));
    host.writeAnswers.push_back(HostDone{});
    controller->saveModFile();
    deliverPendingAnswers();
    EXPECT_TRUE(history().isClean());
    EXPECT_TRUE(store.isSaved());
    EXPECT_EQ(store.file(), u"/mods/b.vltmod"_s);
    EXPECT_EQ(controller->errorText(), u"Disk full"_s);  // a later success leaves the band as it is
    controller->addPackage();
    controller->closeForms();
    EXPECT_FALSE(history().isClean());
    history().undo();
    EXPECT_TRUE(history().isClean());

    // A change made while the file is written: the file matches no state of the history.
    host.saveDialogAnswers.push_back(std::optional(u"/mods/c.vltmod"_s));
    host.writeAnswers.push_back(HostDone{});
    controller->saveModFile();
    host.holdAnswers = true;
    deliverPendingAnswers();  // the dialog answered; the write waits
    controller->addPackage();
    controller->closeForms();
    host.releaseAnswers();
    deliverPendingAnswers();
    ASSERT_EQ(host.writeRequests.size(), 3);
    EXPECT_FALSE(history().isClean());
    EXPECT_FALSE(store.isSaved());
    EXPECT_EQ(store.file(), u"/mods/c.vltmod"_s);
    history().undo();
    EXPECT_FALSE(history().isClean());
}

// Every committed change is a step of the held mod's history, named for the Edit menu; the
// removal notice's Undo is a step of its own; the history outlives the editor.
TEST_F(EditorControllerTest, EveryChangeIsAStepOfTheHistoryThatOutlivesTheEditor)
{
    const ResearchRecord entry = newResearchEntry(u"DIP"_s, u"3 pin B"_s);
    const ModDocument start = chipsMod({chip(u"2 pin A"_s, 30), chip(u"3 pin B"_s, 20, 0)}, QList{entry});
    QUndoGroup group;  // as the window's Edit menu sees it
    group.addStack(&history());
    open(start);
    EXPECT_EQ(group.activeStack(), &history());

    controller->removePackage(1);
    EXPECT_EQ(group.undoText(), u"Remove 3 pin B"_s);
    ASSERT_TRUE(controller->removedItem());
    group.undo();  // the removal undone exactly; the notice has nothing left to offer
    EXPECT_EQ(document(), start);
    EXPECT_FALSE(controller->removedItem());
    EXPECT_EQ(rows(), (QStringList{u"2 pin A"_s, u"3 pin B"_s}));
    group.redo();
    EXPECT_EQ(rows(), QStringList{u"2 pin A"_s});
    EXPECT_FALSE(controller->removedItem());  // a redone removal offers no notice

    controller->removePackage(0);
    controller->undoRemove();
    EXPECT_EQ(group.undoText(), u"Restore 2 pin A"_s);
    group.undo();
    EXPECT_TRUE(document().packages.isEmpty());
    EXPECT_TRUE(rows().isEmpty());
    group.redo();
    EXPECT_EQ(rows(), QStringList{u"2 pin A"_s});

    // While a form is open the history is not offered: undo would pull the document from
    // under the form's copies.
    controller->openPackage(0);
    EXPECT_EQ(group.activeStack(), nullptr);
    controller->closeForms();
    EXPECT_EQ(group.activeStack(), &history());
    controller->toggleSettings();
    EXPECT_EQ(group.activeStack(), nullptr);
    controller->togglePreview();
    EXPECT_EQ(group.activeStack(), nullptr);
    controller->closePreview();
    EXPECT_EQ(group.activeStack(), &history());

    // Leaving the editor keeps the history; the next editor undoes it, all the way back.
    controller.reset();
    EXPECT_EQ(group.activeStack(), nullptr);
    EXPECT_EQ(history().count(), 3);
    controller = std::make_unique<EditorController>(store, host);
    EXPECT_EQ(group.activeStack(), &history());
    while (history().canUndo())
        history().undo();
    EXPECT_EQ(document(), start);
    EXPECT_EQ(rows(), namesOf(start.packages));

    // Another mod takes the history's place.
    store.set(chipsMod({}));
    EXPECT_EQ(history().count(), 0);
    EXPECT_TRUE(rows().isEmpty());
}

}  // namespace
}  // namespace vlt
