/*
 * Test double of a recovery folder. Requests are logged as short strings in calls, snapshots are
 * stored in kept, and reads are answered from scripted queues. Each answer comes through a
 * QPromise that finishes at once or, with no answer left, stays open. The offered leftovers live
 * in leftovers_: offer, discard and adopt change them and then notify every registered watcher
 * through a queued call, so watchers hear of a change only once the event loop runs.
 */
#include "FakeRecoveryOperations.h"

#include <QMetaObject>
#include <QSet>

namespace vlt::test {

void FakeRecoveryOperations::offer(QList<RecoveryLeftover> leftovers)
{
    leftovers_ = std::move(leftovers);
    tellWatchers();
}

void FakeRecoveryOperations::keepCopy(RecoverySnapshot snapshot)
{
    calls.append(QStringLiteral("keep"));
    kept.push_back(std::move(snapshot));
}

void FakeRecoveryOperations::removeCopy()
{
    calls.append(QStringLiteral("remove"));
}

void FakeRecoveryOperations::watchLeftovers(QObject* receiver, std::function<void()> changed)
{
    watchers_.push_back({receiver, std::move(changed)});
}

template <typename T>
HostFuture<T> FakeRecoveryOperations::answer(std::deque<HostResult<T>>& answers)
{
    auto promise = std::make_shared<QPromise<HostResult<T>>>();
    promise->start();
    if (answers.empty()) {
        // Keeping the promise alive leaves its future open rather than letting it be cancelled.
        unanswered_.push_back(promise);
        return promise->future();
    }
    promise->addResult(std::move(answers.front()));
    answers.pop_front();
    promise->finish();
    return promise->future();
}

HostFuture<Utf8Text> FakeRecoveryOperations::readLeftover(const QString& id)
{
    calls.append(QStringLiteral("read ") + id);
    return answer(readAnswers);
}

HostFuture<QByteArray> FakeRecoveryOperations::readLeftoverBytes(const QString& id)
{
    calls.append(QStringLiteral("read bytes ") + id);
    return answer(byteAnswers);
}

void FakeRecoveryOperations::discardLeftover(const QString& id)
{
    discardLeftovers({id});
}

void FakeRecoveryOperations::discardLeftovers(const QStringList& ids)
{
    for (const QString& id : ids)
        calls.append(QStringLiteral("discard ") + id);
    forget(ids);
}

void FakeRecoveryOperations::adoptLeftover(const QString& id)
{
    calls.append(QStringLiteral("adopt ") + id);
    forget({id});
}

void FakeRecoveryOperations::forget(const QStringList& ids)
{
    const QSet<QString> gone(ids.begin(), ids.end());
    // Ids that name no offered leftover are ignored; a duplicate id in a discard is logged once
    // for each time it occurs but removes the leftover only once.
    leftovers_.removeIf([&gone](const RecoveryLeftover& leftover) { return gone.contains(leftover.id); });
    tellWatchers();
}

void FakeRecoveryOperations::tellWatchers()
{
    // Watchers whose receiver has been destroyed are dropped first, since the QPointer turns null
    // then and cannot be invoked.
    std::erase_if(watchers_, [](const Watcher& watcher) { return !watcher.receiver; });
    // Later on the event loop, as the real folder's news arrive.
    for (const Watcher& watcher : watchers_)
        QMetaObject::invokeMethod(watcher.receiver, watcher.changed, Qt::QueuedConnection);
}

}  // namespace vlt::test
