#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "RecoveryOperations.h"

class QThread;

namespace vlt {

class RecoveryWorker;

// The recovery copies in the user's data folder (`<data folder>/recovery`, see RecoveryFolder).
// Each running instance holds the lock of its own name there ("<id>.lock") and keeps its copy
// beside it ("<id>.vltrecovery"); what bears the id of an instance whose lock nobody holds was
// left by an instance without a normal end, and is offered as a leftover named by its file's
// name. One worker thread does all the disk work (a RecoveryWorker), in the order asked; the
// screen's thread only queues calls to it. At start the worker takes this instance's lock, and lists what every ended instance (one
// whose lock it can take for a moment) left: it reads each leftover's header only, and moves one
// that is no copy of this user's aside ("<name>.damaged") rather than deleting it. Nothing is held
// open for a leftover: its instance's lock is taken again when the user restores or discards it
// (another instance may have taken it meanwhile), and the whole copy is read and checked then.
// A save's temporary file noted here by an ended instance is removed (see SaveTemporaryNotes).
// Whenever something goes wrong (no folder, no room, a damaged copy) the program goes on and one
// line on standard error says why.
class FolderRecovery : public QObject, public RecoveryOperations {
    Q_OBJECT
public:
    using Report = std::function<void(const QString& line)>;

    // How long the end of this object waits for the disk to take what it was asked to write.
    static constexpr std::chrono::milliseconds END_GRACE{2000};
    // How long a normal end waits for the disk: it writes nothing, only removes.
    static constexpr std::chrono::milliseconds QUIT_GRACE{200};

    // Starts the worker, which opens the folder and looks for leftovers at once. The application
    // object must exist: the worker's thread runs an event loop.
    explicit FolderRecovery(const QString& dataFolder, Report report = {}, QObject* parent = nullptr);
    // Leaves this instance's copy where it is (only a normal end removes it); lets the worker
    // finish what was asked, waiting up to END_GRACE (QUIT_GRACE after a normal end).
    ~FolderRecovery() override;

    // A normal end: this instance's copy and lock go, a copy being written stops where it is, and
    // nothing is written after. Waits up to QUIT_GRACE for the disk; false when that was not
    // enough (what is left is cleaned up at a later start).
    bool endSession();

    // Waits until everything asked so far is done; false when `limit` passed first.
    bool waitUntilIdle(std::chrono::milliseconds limit = END_GRACE);

    // The copy this instance keeps (whether or not it exists yet); empty when there is none.
    QString copyPath() const;

    void keepCopy(RecoverySnapshot snapshot) override;
    void removeCopy() override;
    QList<RecoveryLeftover> leftovers() const override { return leftovers_; }
    void watchLeftovers(QObject* receiver, std::function<void()> changed) override;
    HostFuture<Utf8Text> readLeftover(const QString& id) override;
    HostFuture<QByteArray> readLeftoverBytes(const QString& id) override;
    void discardLeftover(const QString& id) override;
    void discardLeftovers(const QStringList& ids) override;
    void adoptLeftover(const QString& id) override;

signals:
    void leftoversChanged();

private:
    struct PendingCopy;

    // Queues `call` for the worker, after everything asked before.
    template <typename Call>
    void post(Call call);
    // Queues a read of the leftover `id` for the worker; its future ends cancelled once this
    // object goes.
    template <typename T>
    HostFuture<T> postRead(void (RecoveryWorker::*read)(const QString&, QPromise<HostResult<T>>&), const QString& id);
    // Takes back every snapshot the worker has not begun to write.
    void withdrawCopies();
    void forget(const QString& id);
    void setLeftovers(QList<RecoveryLeftover> leftovers);

    QThread* thread_;
    RecoveryWorker* worker_;  // lives on thread_
    // The snapshots posted and not yet taken by the worker; the last one takes a newer snapshot
    // in its place while nothing else was posted after it.
    QList<std::shared_ptr<PendingCopy>> pendingCopies_;
    bool lastPostedIsCopy_ = false;
    QList<QFuture<void>> reads_;  // the reads not yet answered, cancelled when this object goes
    QString copyPath_;
    QList<RecoveryLeftover> leftovers_;
    bool ended_ = false;
};

}  // namespace vlt
