#include "FakeRecoveryOperations.h"

#include <QMetaObject>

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

HostFuture<QString> FakeRecoveryOperations::readLeftover(const QString& id)
{
    calls.append(QStringLiteral("read ") + id);
    auto promise = std::make_shared<QPromise<HostResult<QString>>>();
    promise->start();
    if (readAnswers.empty()) {
        unanswered_.push_back(promise);
        return promise->future();
    }
    promise->addResult(std::move(readAnswers.front()));
    readAnswers.pop_front();
    promise->finish();
    return promise->future();
}

void FakeRecoveryOperations::discardLeftover(const QString& id)
{
    calls.append(QStringLiteral("discard ") + id);
    forget(id);
}

void FakeRecoveryOperations::adoptLeftover(const QString& id)
{
    calls.append(QStringLiteral("adopt ") + id);
    forget(id);
}

void FakeRecoveryOperations::forget(const QString& id)
{
    leftovers_.removeIf([&id](const RecoveryLeftover& leftover) { return leftover.id == id; });
    tellWatchers();
}

void FakeRecoveryOperations::tellWatchers()
{
    std::erase_if(watchers_, [](const Watcher& watcher) { return !watcher.receiver; });
    // Later on the event loop, as the real folder's news arrive.
    for (const Watcher& watcher : watchers_)
        QMetaObject::invokeMethod(watcher.receiver, watcher.changed, Qt::QueuedConnection);
}

}  // namespace vlt::test
