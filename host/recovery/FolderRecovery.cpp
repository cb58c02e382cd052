#include "FolderRecovery.h"

#include <QMetaObject>
#include <QPromise>
#include <QSemaphore>
#include <QThread>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>

#include "RecoveryWorker.h"

namespace vlt {

namespace {

void reportOnStandardError(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

// Workers that were still at the disk when their owner had to go: left to it, since the program
// must be able to end, and never destroyed while they run.
QList<QObject*>& leftToTheDisk()
{
    static auto* const left = new QList<QObject*>;
    return *left;
}

}  // namespace

// A snapshot waiting for the worker.
struct FolderRecovery::PendingCopy {
    std::mutex mutex;
    std::optional<RecoverySnapshot> snapshot;  // none once the worker took it, or it was withdrawn

    std::optional<RecoverySnapshot> take()
    {
        const std::lock_guard guard(mutex);
        return std::exchange(snapshot, std::nullopt);
    }
};

FolderRecovery::FolderRecovery(const QString& dataFolder, Report report, QObject* parent)
    : QObject(parent), thread_(new QThread),
      worker_(new RecoveryWorker(dataFolder, report ? std::move(report) : reportOnStandardError))
{
    worker_->moveToThread(thread_);
    // Queued: a call to this object once it is gone is dropped.
    connect(worker_, &RecoveryWorker::started, this,
            [this](const QString& copyPath, const QList<RecoveryLeftover>& leftovers) {
                copyPath_ = copyPath;
                setLeftovers(leftovers);
            });
    connect(worker_, &RecoveryWorker::leftoverGone, this, &FolderRecovery::forget);
    thread_->start();
    post([](RecoveryWorker& worker) { worker.start(); });
}

FolderRecovery::~FolderRecovery()
{
    // Answers stop at once; one given already stays given.
    for (QFuture<void>& read : reads_) {
        if (!read.isFinished())
            read.cancel();
    }
    // The thread ends once it has done everything asked before.
    post([](RecoveryWorker&) { QThread::currentThread()->quit(); });
    if (thread_->wait(QDeadlineTimer(ended_ ? QUIT_GRACE : END_GRACE))) {
        delete worker_;
        delete thread_;
        return;
    }
    // A worker stuck on the disk is left to it: the program must be able to end.
    leftToTheDisk().append({worker_, thread_});
}

template <typename Call>
void FolderRecovery::post(Call call)
{
    lastPostedIsCopy_ = false;
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, call = std::move(call)]() mutable { call(*worker); }, Qt::QueuedConnection);
}

bool FolderRecovery::endSession()
{
    if (ended_)
        return waitUntilIdle(QUIT_GRACE);
    ended_ = true;
    // The copy goes: one being written stops, and one waiting is never begun.
    worker_->stopWriting();
    withdrawCopies();
    post([](RecoveryWorker& worker) { worker.end(); });
    return waitUntilIdle(QUIT_GRACE);
}

bool FolderRecovery::waitUntilIdle(std::chrono::milliseconds limit)
{
    // Calls run in order: once this one runs, everything asked before it is done.
    const auto reached = std::make_shared<QSemaphore>();
    const bool copyWasLast = lastPostedIsCopy_;  // a mark between two snapshots keeps them one
    post([reached](RecoveryWorker&) { reached->release(); });
    lastPostedIsCopy_ = copyWasLast;
    return reached->tryAcquire(1, int(limit.count()));
}

QString FolderRecovery::copyPath() const
{
    return copyPath_;
}

void FolderRecovery::keepCopy(RecoverySnapshot snapshot)
{
    if (ended_)
        return;
    // Only the newest snapshot is worth writing: one still waiting, with nothing asked after it,
    // takes the newer one in its place.
    if (lastPostedIsCopy_) {
        PendingCopy& waiting = *pendingCopies_.last();
        const std::lock_guard guard(waiting.mutex);
        if (waiting.snapshot) {
            waiting.snapshot = std::move(snapshot);
            return;
        }
    }
    pendingCopies_.removeIf([](const std::shared_ptr<PendingCopy>& pending) {
        const std::lock_guard guard(pending->mutex);
        return !pending->snapshot;
    });
    auto pending = std::make_shared<PendingCopy>();
    pending->snapshot = std::move(snapshot);
    pendingCopies_.append(pending);
    post([pending](RecoveryWorker& worker) {
        if (std::optional<RecoverySnapshot> taken = pending->take())
            worker.keep(std::move(*taken));
    });
    lastPostedIsCopy_ = true;
}

void FolderRecovery::withdrawCopies()
{
    for (const std::shared_ptr<PendingCopy>& pending : std::as_const(pendingCopies_))
        pending->take();
    pendingCopies_.clear();
}

void FolderRecovery::removeCopy()
{
    if (ended_)
        return;
    withdrawCopies();
    post([](RecoveryWorker& worker) { worker.removeCopy(); });
}

void FolderRecovery::watchLeftovers(QObject* receiver, std::function<void()> changed)
{
    connect(this, &FolderRecovery::leftoversChanged, receiver, std::move(changed));
}

template <typename T>
HostFuture<T> FolderRecovery::postRead(void (RecoveryWorker::*read)(const QString&, QPromise<HostResult<T>>&),
                                       const QString& id)
{
    auto promise = std::make_shared<QPromise<HostResult<T>>>();
    promise->start();
    HostFuture<T> future = promise->future();
    reads_.removeIf([](const QFuture<void>& pending) { return pending.isFinished(); });
    reads_.append(QFuture<void>(future));
    post([read, id, promise](RecoveryWorker& worker) { (worker.*read)(id, *promise); });
    return future;
}

HostFuture<Utf8Text> FolderRecovery::readLeftover(const QString& id)
{
    return postRead(&RecoveryWorker::read, id);
}

HostFuture<QByteArray> FolderRecovery::readLeftoverBytes(const QString& id)
{
    return postRead(&RecoveryWorker::readBytes, id);
}

void FolderRecovery::discardLeftover(const QString& id)
{
    discardLeftovers({id});
}

void FolderRecovery::discardLeftovers(const QStringList& ids)
{
    if (ended_ || ids.isEmpty())
        return;
    const std::set<QString> gone(ids.begin(), ids.end());
    QList<RecoveryLeftover> remaining = leftovers_;
    remaining.removeIf([&gone](const RecoveryLeftover& leftover) { return gone.contains(leftover.id); });
    setLeftovers(std::move(remaining));
    post([ids](RecoveryWorker& worker) { worker.discard(ids); });
}

void FolderRecovery::adoptLeftover(const QString& id)
{
    if (ended_)
        return;
    forget(id);
    post([id](RecoveryWorker& worker) { worker.adopt(id); });
}

void FolderRecovery::forget(const QString& id)
{
    QList<RecoveryLeftover> remaining = leftovers_;
    remaining.removeIf([&id](const RecoveryLeftover& leftover) { return leftover.id == id; });
    setLeftovers(std::move(remaining));
}

void FolderRecovery::setLeftovers(QList<RecoveryLeftover> leftovers)
{
    if (leftovers == leftovers_)
        return;
    leftovers_ = std::move(leftovers);
    emit leftoversChanged();
}

}  // namespace vlt
