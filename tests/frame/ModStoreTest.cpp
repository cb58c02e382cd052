#include "ModStore.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace vlt {
namespace {

ModDocument named(const QString& name)
{
    ModDocument doc;
    doc.meta.name = name;
    return doc;
}

QString nameOf(const ModDocument* doc)
{
    return doc ? doc->meta.name : QStringLiteral("<nothing>");
}

TEST(ModStore, NewObserverIsCalledAtOnceWithTheCurrentValue)
{
    ModStore store;
    QStringList seen;
    auto first = store.observe([&](const ModDocument* doc) { seen << nameOf(doc); });
    store.set(named("A"));
    auto second = store.observe([&](const ModDocument* doc) { seen << "second:" + nameOf(doc); });
    EXPECT_EQ(seen, (QStringList{"<nothing>", "A", "second:A"}));
}

TEST(ModStore, StoresNotifyInRegistrationOrderAndRepeatedStoresCount)
{
    ModStore store;
    QStringList seen;
    auto a = store.observe([&](const ModDocument* doc) { seen << "a:" + nameOf(doc); });
    auto b = store.observe([&](const ModDocument* doc) { seen << "b:" + nameOf(doc); });
    seen.clear();

    store.set(named("X"));
    store.publish();  // the same document again is still a change
    EXPECT_EQ(seen, (QStringList{"a:X", "b:X", "a:X", "b:X"}));
}

TEST(ModStore, PublishingWhileNothingIsHeldIsNoChange)
{
    ModStore store;
    int calls = 0;
    auto o = store.observe([&](const ModDocument*) { ++calls; });
    store.publish();
    EXPECT_EQ(calls, 1);  // only the call at registration
    EXPECT_EQ(store.document(), nullptr);
}

TEST(ModStore, PublishKeepsTheSameDocumentAndInPlaceChangesAreSeen)
{
    ModStore store;
    store.set(named("Before"));
    ModDocument* held = store.document();
    QStringList seen;
    auto o = store.observe([&](const ModDocument* doc) {
        EXPECT_EQ(doc, held);
        seen << nameOf(doc);
    });
    held->meta.name = QStringLiteral("After");
    store.publish();
    EXPECT_EQ(seen, (QStringList{"Before", "After"}));
}

TEST(ModStore, AStoreFromInsideAnObserverIsQueuedBehindPendingNotifications)
{
    ModStore store;
    QStringList seen;
    bool replaced = false;
    auto first = store.observe([&](const ModDocument* doc) {
        seen << "first:" + nameOf(doc);
        if (doc && doc->meta.name == QLatin1String("A") && !replaced) {
            replaced = true;
            store.set(named("B"));
        }
    });
    auto second = store.observe([&](const ModDocument* doc) { seen << "second:" + nameOf(doc); });
    seen.clear();

    store.set(named("A"));
    // The second observer still sees A before B: every observer sees the stores in order.
    EXPECT_EQ(seen, (QStringList{"first:A", "second:A", "first:B", "second:B"}));
    EXPECT_EQ(nameOf(store.document()), QStringLiteral("B"));
}

TEST(ModStore, EndedObservationsAreNotCalledEvenWithNotificationsPending)
{
    ModStore store;
    QStringList seen;
    ModStore::Observation second;
    auto first = store.observe([&](const ModDocument* doc) {
        seen << "first:" + nameOf(doc);
        if (doc)
            second = ModStore::Observation();  // ends the second observation mid-delivery
    });
    second = store.observe([&](const ModDocument* doc) { seen << "second:" + nameOf(doc); });
    seen.clear();
    store.set(named("A"));
    EXPECT_EQ(seen, (QStringList{"first:A"}));
}

TEST(ModStore, AnObservationMayOutliveItsStore)
{
    ModStore::Observation observation;
    {
        ModStore store;
        observation = store.observe([](const ModDocument*) {});
    }
    SUCCEED();  // destroying the observation afterwards must not touch the dead store (ASan checks)
}

}  // namespace
}  // namespace vlt
