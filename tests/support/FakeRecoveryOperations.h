#pragma once

#include <QByteArray>
#include <QPointer>
#include <QPromise>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "RecoveryOperations.h"

namespace vlt::test {

// A recovery folder that records what it is asked and answers as the test scripts: the leftovers
// it offers, and the texts their reads give (each read takes the next scripted answer, its future
// finished at once; with none left it never answers). Snapshots are kept as asked, so a
// test sees what would be written.
class FakeRecoveryOperations : public RecoveryOperations {
public:
    std::deque<HostResult<Utf8Text>> readAnswers;
    std::deque<HostResult<QByteArray>> byteAnswers;  // for readLeftoverBytes, the same way

    // What was asked, in order: "keep", "remove", "discard <id>" (for each id of a discard of
    // many too), "adopt <id>", "read <id>", "read bytes <id>".
    QStringList calls;
    std::vector<RecoverySnapshot> kept;

    // Offers `leftovers` from now on and tells the watchers, as the start's search does.
    void offer(QList<RecoveryLeftover> leftovers);

    void keepCopy(RecoverySnapshot snapshot) override;
    void removeCopy() override;
    QList<RecoveryLeftover> leftovers() const override { return leftovers_; }
    void watchLeftovers(QObject* receiver, std::function<void()> changed) override;
    HostFuture<Utf8Text> readLeftover(const QString& id) override;
    HostFuture<QByteArray> readLeftoverBytes(const QString& id) override;
    void discardLeftover(const QString& id) override;
    void discardLeftovers(const QStringList& ids) override;
    void adoptLeftover(const QString& id) override;

    // The number of snapshots asked for, and the text the latest one makes.
    int keeps() const { return int(kept.size()); }
    QByteArray latestText() const { return kept.empty() ? QByteArray() : kept.back().text(); }

private:
    void forget(const QStringList& ids);
    void tellWatchers();
    template <typename T>
    HostFuture<T> answer(std::deque<HostResult<T>>& answers);

    struct Watcher {
        QPointer<QObject> receiver;
        std::function<void()> changed;
    };
    QList<RecoveryLeftover> leftovers_;
    std::vector<Watcher> watchers_;
    std::vector<std::shared_ptr<void>> unanswered_;  // promises whose futures stay open
};

}  // namespace vlt::test
