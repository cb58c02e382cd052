// The keeper of the held mod's recovery copy, over a store and a recovery folder that records
// what it is asked: when a snapshot is taken, what it holds, and when the copy goes instead.
#include "RecoveryKeeper.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QUndoCommand>

#include "FakeRecoveryOperations.h"
#include "ModChangeCommand.h"
#include "ModEdits.h"
#include "ModFileWriter.h"
#include "RecordDefaults.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

ModDocument chips(int packages)
{
    ModDocument document;
    document.meta = {u"Ann"_s, u"Chips"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    for (int i = 0; i < packages; ++i) {
        PackageRecord package = newPackage();
        package.name = u"%1 pin DIP"_s.arg(10 + i);
        document.packages.append(package);
    }
    return document;
}

// A change of the held document as the editor makes one, a step of its history: the first
// package's cost set to `cost`.
QUndoCommand* costStep(ModStore& store, double cost)
{
    ModChange change;
    change.package = RecordChange<PackageRecord>{0, store.document()->packages[0], store.document()->packages[0]};
    change.package->after->cost = cost;
    return new ModChangeCommand(store, u"Cost"_s, change);
}

class RecoveryKeeperTest : public ::testing::Test {
protected:
    ModStore store;
    test::FakeRecoveryOperations recovery;
    RecoveryKeeper keeper{store, recovery};
};

TEST_F(RecoveryKeeperTest, ABurstOfChangesIsKeptOnceWithinASecondAsTheWriterWouldSaveIt)
{
    EXPECT_LE(RecoveryKeeper::DELAY_MS, 1000);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    store.set(chips(2), u"/mods/chips.vltmod"_s);
    for (int step = 1; step <= 5; ++step)
        store.history().push(costStep(store, step));
    EXPECT_TRUE(recovery.calls.isEmpty());  // nothing is asked of the disk while the burst goes on

    QTRY_COMPARE_WITH_TIMEOUT(recovery.keeps(), 1, 2 * RecoveryKeeper::DELAY_MS);
    const RecoverySnapshot& snapshot = recovery.kept.back();
    EXPECT_EQ(snapshot.text(), serializeModFile(*store.document()).toUtf8());
    EXPECT_EQ(snapshot.modName, u"Chips"_s);
    EXPECT_EQ(snapshot.file, u"/mods/chips.vltmod"_s);
    EXPECT_GE(snapshot.changedAt, before);
    EXPECT_LE(snapshot.changedAt, QDateTime::currentDateTimeUtc());

    // Nothing changed since: nothing more is asked.
    EXPECT_FALSE(keeper.pending());
    QTest::qWait(RecoveryKeeper::DELAY_MS + 100);
    EXPECT_EQ(recovery.calls, QStringList{u"keep"_s});
}

TEST_F(RecoveryKeeperTest, TheSnapshotIsTheDocumentAsItStoodWhenTaken)
{
    store.set(chips(3));
    keeper.keepNow();
    const QByteArray taken = serializeModFile(*store.document()).toUtf8();
    store.history().push(costStep(store, 777));
    store.history().push(new ModChangeCommand(store, u"Remove"_s, packageRemoval(*store.document(), 2)));
    ASSERT_EQ(recovery.keeps(), 1);
    EXPECT_EQ(recovery.latestText(), taken);
}

// The copy goes when nothing would be lost without it (a file holds the document as it is: as
// loaded, as saved, or undone back to either), and when it could not be read back (the reader
// refuses the text of a mod without packages). Only a change makes one.
TEST_F(RecoveryKeeperTest, AModAFileHoldsOrThatCannotBeReadBackHasNoCopy)
{
    store.set(chips(2), u"/mods/chips.vltmod"_s);  // loaded
    keeper.keepNow();
    store.history().push(costStep(store, 5));
    keeper.keepNow();
    store.history().undo();  // back to what the file holds
    keeper.keepNow();
    EXPECT_EQ(recovery.calls, (QStringList{u"remove"_s, u"keep"_s, u"remove"_s}));

    store.set(chips(1));  // new: no file holds it
    keeper.keepNow();
    store.markSaved(u"/mods/saved.vltmod"_s, true);
    EXPECT_TRUE(keeper.pending());  // the save itself is a change for the copy
    keeper.keepNow();
    store.history().push(costStep(store, 5));
    keeper.keepNow();
    store.history().undo();
    keeper.keepNow();
    EXPECT_EQ(recovery.calls.mid(3), (QStringList{u"keep"_s, u"remove"_s, u"keep"_s, u"remove"_s}));
    EXPECT_EQ(recovery.kept.back().file, u"/mods/saved.vltmod"_s);

    store.set(chips(0));
    keeper.keepNow();
    EXPECT_EQ(recovery.calls.last(), u"remove"_s);
    EXPECT_EQ(recovery.keeps(), 3);
}

// The restored copy holds the document as restored: nothing is written until it changes; undone
// back to it, the document is written again, as the copy then holds the change.
TEST_F(RecoveryKeeperTest, ARestoredLeftoverBecomesTheCopyAndKeepsTheTimeOfItsLastChange)
{
    const RecoveryLeftover leftover{u"0123456789abcdef"_s, RecoveryLeftover::Kind::UnsavedMod, u"Chips"_s,
                                    QDateTime(QDate(2024, 5, 12), QTime(14, 2), Qt::UTC), u"/mods/chips.vltmod"_s};
    keeper.restoring(leftover);
    store.set(chips(1), leftover.file, ModStore::Origin::Restored);
    keeper.keepNow();
    EXPECT_EQ(recovery.calls, (QStringList{u"adopt 0123456789abcdef"_s}));

    store.history().push(costStep(store, 9));
    keeper.keepNow();
    EXPECT_GT(recovery.kept.back().changedAt, leftover.changedAt);
    store.history().undo();
    keeper.keepNow();
    EXPECT_EQ(recovery.calls, (QStringList{u"adopt 0123456789abcdef"_s, u"keep"_s, u"keep"_s}));
    EXPECT_EQ(recovery.latestText(), serializeModFile(chips(1)).toUtf8());
}

// A kill loses at most the last second of typing: what an open form holds is kept with the
// document, also of a mod its file holds, until the form closes.
TEST_F(RecoveryKeeperTest, WhatAnOpenFormHoldsIsKeptWithTheDocument)
{
    store.set(chips(2), u"/mods/chips.vltmod"_s);
    keeper.keepNow();
    const FormDraft typed = ModMeta{u"Ann"_s, u"Chips, renamed"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    keeper.setFormDraft(typed);
    EXPECT_TRUE(keeper.pending());
    keeper.keepNow();
    ASSERT_EQ(recovery.keeps(), 1);
    EXPECT_EQ(recovery.kept.back().form, typed);
    EXPECT_EQ(recovery.latestText(), serializeModFile(chips(2)).toUtf8());  // nothing is committed

    keeper.setFormDraft(typed);  // told again what it holds already
    EXPECT_FALSE(keeper.pending());
    keeper.setFormDraft(std::nullopt);  // the form closed
    keeper.keepNow();
    EXPECT_EQ(recovery.calls, (QStringList{u"remove"_s, u"keep"_s, u"remove"_s}));
}

TEST_F(RecoveryKeeperTest, TheFormARestoredCopyHeldIsHandedOutOnceAndNotWrittenAgain)
{
    RecoveryLeftover leftover{u"0123456789abcdef"_s, RecoveryLeftover::Kind::UnsavedMod, u"Chips"_s,
                              QDateTime(QDate(2024, 5, 12), QTime(14, 2), Qt::UTC), std::nullopt};
    leftover.form = ModMeta{u"Ann"_s, u"Typed"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    keeper.restoring(leftover);
    store.set(chips(1), leftover.file, ModStore::Origin::Restored);
    EXPECT_EQ(keeper.takeRestoredForm(), leftover.form);
    EXPECT_EQ(keeper.takeRestoredForm(), std::nullopt);
    keeper.setFormDraft(leftover.form);  // the editor opened it again
    keeper.keepNow();
    EXPECT_EQ(recovery.calls, (QStringList{u"adopt 0123456789abcdef"_s}));
}

}  // namespace
}  // namespace vlt
