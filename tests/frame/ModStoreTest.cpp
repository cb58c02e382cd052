/*
 * Tests ModStore, which holds at most one ModDocument and an undo history, and calls observers
 * with a pointer to the held document, or null when nothing is held. observe returns an
 * Observation handle whose callback runs at once with the current value, then after each set,
 * publish or command pushed on the history. Notifications are queued, so a set made from inside an
 * observer reaches every observer only after the current round ends. Ending an observation stops
 * its calls even in the middle of a round, and the handle may outlive the store. The last test
 * covers the file path and the saved state kept beside the history.
 */
#include "ModStore.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QUndoCommand>

#include "ModChangeCommand.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// The name is the only field set, so observers can be told apart by nameOf alone.
ModDocument named(const QString& name)
{
    ModDocument doc;
    doc.meta.name = name;
    return doc;
}

QString nameOf(const ModDocument* doc)
{
    // A null pointer maps to a marker, so having no document shows up in the recorded list.
    return doc ? doc->meta.name : QStringLiteral("<nothing>");
}

TEST(ModStore, NewObserverIsCalledAtOnceWithTheCurrentValue)
{
    ModStore store;
    QStringList seen;
    // The handle is kept in a variable because the observation lasts only as long as the handle
    // does.
    auto first = store.observe([&](const ModDocument* doc) { seen << nameOf(doc); });
    store.set(named(u"A"_s));
    auto second = store.observe([&](const ModDocument* doc) { seen << u"second:"_s + nameOf(doc); });
    // The first observer sees the null start, then A. The second is called once, at registration,
    // with A.
    EXPECT_EQ(seen, (QStringList{u"<nothing>"_s, u"A"_s, u"second:A"_s}));
}

TEST(ModStore, StoresNotifyInRegistrationOrderAndRepeatedStoresCount)
{
    ModStore store;
    QStringList seen;
    auto a = store.observe([&](const ModDocument* doc) { seen << u"a:"_s + nameOf(doc); });
    auto b = store.observe([&](const ModDocument* doc) { seen << u"b:"_s + nameOf(doc); });
    // Drops the two registration calls so that only notifications from stores are compared.
    seen.clear();

    store.set(named(u"X"_s));
    // publish sends the held document again even though nothing in it changed, and observers run
    // in registration order each time.
    store.publish();  // the same document again is still a change
    EXPECT_EQ(seen, (QStringList{u"a:X"_s, u"b:X"_s, u"a:X"_s, u"b:X"_s}));
}

TEST(ModStore, PublishingWhileNothingIsHeldIsNoChange)
{
    ModStore store;
    int calls = 0;
    auto o = store.observe([&](const ModDocument*) { ++calls; });
    store.publish();
    // A publish with nothing held reaches no observer.
    EXPECT_EQ(calls, 1);  // only the call at registration
    EXPECT_EQ(store.document(), nullptr);
}

TEST(ModStore, ACommandChangesTheSameDocumentInPlaceAndPublishes)
{
    ModStore store;
    store.set(named(u"Before"_s));
    const ModDocument* held = store.document();
    QStringList seen;
    auto o = store.observe([&](const ModDocument* doc) {
        // The command edits the held object in place, so the pointer stays the same through both
        // redo and undo.
        EXPECT_EQ(doc, held);
        seen << nameOf(doc);
    });
    ModMeta renamed = held->meta;
    renamed.name = u"After"_s;
    ModChange rename;
    rename.meta = MetaChange{held->meta, renamed};
    // push runs redo at once, which applies the rename and notifies; undo restores the old meta
    // and notifies again.
    store.history().push(new ModChangeCommand(store, u"Rename"_s, rename));
    EXPECT_EQ(seen, (QStringList{u"Before"_s, u"After"_s}));
    store.history().undo();
    EXPECT_EQ(seen, (QStringList{u"Before"_s, u"After"_s, u"Before"_s}));
}

TEST(ModStore, AStoreFromInsideAnObserverIsQueuedBehindPendingNotifications)
{
    ModStore store;
    QStringList seen;
    bool replaced = false;
    auto first = store.observe([&](const ModDocument* doc) {
        seen << u"first:"_s + nameOf(doc);
        if (doc && doc->meta.name == QLatin1String("A") && !replaced) {
            replaced = true;
            // Stores while the round for A is still being delivered; the expected list shows B
            // waits until second has seen A.
            store.set(named(u"B"_s));
        }
    });
    auto second = store.observe([&](const ModDocument* doc) { seen << u"second:"_s + nameOf(doc); });
    seen.clear();

    store.set(named(u"A"_s));
    // The second observer still sees A before B: every observer sees the stores in order.
    EXPECT_EQ(seen, (QStringList{u"first:A"_s, u"second:A"_s, u"first:B"_s, u"second:B"_s}));
    EXPECT_EQ(nameOf(store.document()), QStringLiteral("B"));
}

TEST(ModStore, EndedObservationsAreNotCalledEvenWithNotificationsPending)
{
    ModStore store;
    QStringList seen;
    ModStore::Observation second;
    auto first = store.observe([&](const ModDocument* doc) {
        seen << u"first:"_s + nameOf(doc);
        if (doc)
            second = ModStore::Observation();  // ends the second observation mid-delivery
    });
    second = store.observe([&](const ModDocument* doc) { seen << u"second:"_s + nameOf(doc); });
    seen.clear();
    store.set(named(u"A"_s));
    // first runs before second in the round for A and ends second there, so second is never
    // called; the registration calls were cleared.
    EXPECT_EQ(seen, (QStringList{u"first:A"_s}));
}

TEST(ModStore, AnObservationMayOutliveItsStore)
{
    ModStore::Observation observation;
    {
        ModStore store;
        // The store is destroyed at the end of this block while the observation still holds its
        // handle.
        observation = store.observe([](const ModDocument*) {});
    }
    SUCCEED();  // destroying the observation afterwards must not touch the dead store (ASan checks)
}

// A step that changes nothing but where the history stands.
class EmptyStep : public QUndoCommand {
public:
    // Doing nothing, it only moves the history's index, which is enough to change whether the
    // history is clean.
    void redo() override {}
    void undo() override {}
};

// A load or a save marks the held document saved until the next change, and again once that is
// undone; a save the document changed during marks no state. New or restored, a document is not
// saved.
TEST(ModStore, KnowsItsFileAndWhetherAFileHoldsItAsItIs)
{
    ModStore store;
    // A set with a file counts as a load: the history starts clean and the document is saved.
    store.set(named(u"A"_s), u"/mods/a.vltmod"_s);
    EXPECT_EQ(store.file(), u"/mods/a.vltmod"_s);
    EXPECT_TRUE(store.history().isClean());
    EXPECT_TRUE(store.isSaved());
    store.history().push(new EmptyStep);
    EXPECT_FALSE(store.isSaved());
    store.history().undo();
    EXPECT_TRUE(store.isSaved());

    // A restored document keeps its path but is not saved.
    store.set(named(u"A"_s), u"/mods/a.vltmod"_s, ModStore::Origin::Restored);
    EXPECT_EQ(store.file(), u"/mods/a.vltmod"_s);
    EXPECT_FALSE(store.isSaved());

    store.markSaved(u"/mods/b.vltmod"_s, true);
    EXPECT_EQ(store.file(), u"/mods/b.vltmod"_s);
    EXPECT_TRUE(store.isSaved());
    store.history().push(new EmptyStep);
    EXPECT_FALSE(store.isSaved());
    store.history().undo();
    EXPECT_TRUE(store.isSaved());

    // With false, no history state is marked saved, so returning to the current index by redo and
    // undo does not make it saved.
    store.markSaved(u"/mods/c.vltmod"_s, false);
    EXPECT_FALSE(store.isSaved());
    store.history().redo();
    store.history().undo();
    EXPECT_FALSE(store.isSaved());

    // A set without a file leaves no path, and a new document is never saved.
    store.set(named(u"B"_s));
    EXPECT_EQ(store.file(), std::nullopt);
    EXPECT_FALSE(store.isSaved());
}

}  // namespace
}  // namespace vlt
