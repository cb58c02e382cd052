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

void FakeRecoveryOperations::readLeftover(const QString& id, QObject* receiver, HostCallback<QString> done)
{
    calls.append(QStringLiteral("read ") + id);
    if (readAnswers.empty())
        return;
    HostResult<QString> result = std::move(readAnswers.front());
    readAnswers.pop_front();
    // Queued on the receiver: dropped by Qt if the receiver is gone by then.
    QMetaObject::invokeMethod(
        receiver, [result = std::move(result), done = std::move(done)] { done(result); }, Qt::QueuedConnection);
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
