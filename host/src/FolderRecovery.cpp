#include "FolderRecovery.h"

#include <QMetaObject>
#include <QPointer>
#include <QRandomGenerator>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <variant>

#include "HostFailureText.h"
#include "RecoveryCopyFile.h"
#include "RecoveryFolder.h"
#include "StrictUtf8Decoder.h"
#include "TextFileReader.h"

namespace vlt {

namespace {

// Names in the folder: "<id>.lock", held by the running instance; "<id>.vltrecovery", its copy;
// "<id>.vltrecovery.tmp", a copy being written. The id is 16 lower-case hex digits.
constexpr QByteArrayView LOCK_SUFFIX = ".lock";
constexpr QByteArrayView COPY_SUFFIX = ".vltrecovery";
constexpr QByteArrayView TEMPORARY_SUFFIX = ".vltrecovery.tmp";
constexpr qsizetype ID_LENGTH = 16;

// Room for a copy's header lines beside the longest text a chosen file may have.
constexpr qint64 HEADER_ROOM = qint64(1) << 20;

QByteArray lockName(QByteArrayView id)
{
    return id.toByteArray() + LOCK_SUFFIX.toByteArray();
}

QByteArray copyName(QByteArrayView id)
{
    return id.toByteArray() + COPY_SUFFIX.toByteArray();
}

QByteArray temporaryName(QByteArrayView id)
{
    return id.toByteArray() + TEMPORARY_SUFFIX.toByteArray();
}

bool isId(QByteArrayView text)
{
    if (text.size() != ID_LENGTH)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// The instance a name of the folder belongs to, or nothing for any other name.
std::optional<QByteArray> idOf(const QByteArray& name)
{
    for (const QByteArrayView suffix : {TEMPORARY_SUFFIX, COPY_SUFFIX, LOCK_SUFFIX}) {
        if (name.endsWith(suffix)) {
            const QByteArray id = name.chopped(suffix.size());
            if (isId(id))
                return id;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QByteArray newId()
{
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(ID_LENGTH, '0');
}

void reportOnStandardError(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

struct KeepTask {
    RecoverySnapshot snapshot;
};
struct RemoveTask {};
struct DiscardTask {
    QString id;
};
struct AdoptTask {
    QString id;
};
struct ReadTask {
    QString id;
    QPointer<QObject> receiver;
    HostCallback<QString> done;
};
struct EndTask {};
using Task = std::variant<KeepTask, RemoveTask, DiscardTask, AdoptTask, ReadTask, EndTask>;

// A copy read back: its file, and its text as a chosen file's text is made.
struct ReadBack {
    RecoveryCopyFile copy;
    QString text;
};
// The system could not read it: it stays where it is.
struct Unreadable {
    int error;
};
// What bears its name is no copy that reads back: it is moved aside.
struct Damaged {
    QString fault;
};
using ReadOutcome = std::variant<ReadBack, Unreadable, Damaged>;

}  // namespace

struct FolderRecovery::Shared {
    std::mutex mutex;
    std::condition_variable wake;     // a task was queued, or the owner is going
    std::condition_variable settled;  // the worker ran out of tasks, or ended
    std::deque<Task> tasks;
    bool working = true;  // the start's search runs before any task
    bool stopping = false;
    bool finished = false;
    FolderRecovery* owner = nullptr;  // null once the owner is being destroyed
    QString copyPath;

    // Runs `apply` with the owner on the UI thread, if the owner is still there by then.
    template <typename Apply>
    void post(Apply apply)
    {
        // Posted under the lock, so the owner cannot go between the look and the post; an event
        // posted to it is discarded with it.
        const std::lock_guard lock(mutex);
        if (!owner)
            return;
        QMetaObject::invokeMethod(
            owner, [owner = owner, apply = std::move(apply)]() mutable { apply(*owner); }, Qt::QueuedConnection);
    }
};

// What only the worker thread touches.
struct FolderRecovery::Worker {
    Worker(std::shared_ptr<Shared> state, QString data, Report reporter)
        : shared(std::move(state)), dataFolder(std::move(data)), report(std::move(reporter))
    {
    }

    std::shared_ptr<Shared> shared;
    QString dataFolder;
    Report report;

    std::optional<RecoveryFolder> folder;  // none while copies are off
    QByteArray id;
    FileDescriptor lock;
    std::map<QString, FileDescriptor> claimed;  // the leftovers this instance offers, by id
    bool ended = false;
    QString lastWriteFailure;  // said once, until a write succeeds again

    void run();
    void start();
    QList<RecoveryLeftover> claimLeftovers();
    ReadOutcome readBack(const QByteArray& leftoverId) const;
    void moveAside(const QByteArray& leftoverId, const QString& fault) const;
    void release(const QString& leftoverId);
    void perform(Task& task);
    void keep(RecoverySnapshot snapshot);
    void read(ReadTask& task);
    void end();
};

void FolderRecovery::Worker::run()
{
    start();
    for (;;) {
        std::unique_lock guard(shared->mutex);
        shared->working = false;
        shared->settled.notify_all();
        shared->wake.wait(guard, [this] { return !shared->tasks.empty() || shared->stopping; });
        if (shared->tasks.empty())
            break;  // stopping, with everything asked done
        Task task = std::move(shared->tasks.front());
        shared->tasks.pop_front();
        shared->working = true;
        guard.unlock();
        perform(task);
    }
    const std::lock_guard guard(shared->mutex);
    shared->finished = true;
    shared->settled.notify_all();
}

void FolderRecovery::Worker::start()
{
    auto opened = RecoveryFolder::open(dataFolder);
    if (const QString* reason = std::get_if<QString>(&opened)) {
        report(QStringLiteral("Recovery copies are off: ") + *reason);
        return;
    }
    folder.emplace(std::move(std::get<RecoveryFolder>(opened)));
    id = newId();
    std::optional<FileDescriptor> held = folder->createLocked(lockName(id));
    if (!held) {
        report(QStringLiteral("Recovery copies are off: ") + folder->pathOf(lockName(id)) + QStringLiteral(": ") +
               osErrorReason(errno));
        folder.reset();
        return;
    }
    lock = std::move(*held);
    {
        const std::lock_guard guard(shared->mutex);
        shared->copyPath = folder->pathOf(copyName(id));
    }
    QList<RecoveryLeftover> found = claimLeftovers();
    std::stable_sort(found.begin(), found.end(), [](const RecoveryLeftover& a, const RecoveryLeftover& b) {
        return a.changedAt > b.changedAt;
    });
    shared->post([found = std::move(found)](FolderRecovery& owner) mutable { owner.setLeftovers(std::move(found)); });
}

QList<RecoveryLeftover> FolderRecovery::Worker::claimLeftovers()
{
    QList<QByteArray> ids;
    for (const QByteArray& name : folder->names()) {
        const std::optional<QByteArray> owner = idOf(name);
        if (owner && *owner != id && !ids.contains(*owner))
            ids.append(*owner);
    }
    QList<RecoveryLeftover> found;
    for (const QByteArray& leftoverId : ids) {
        // A running instance holds its lock: its copy is not a leftover.
        std::optional<FileDescriptor> leftoverLock = folder->claimLock(lockName(leftoverId));
        if (!leftoverLock)
            continue;
        folder->remove(temporaryName(leftoverId));  // a write its instance never finished
        if (!folder->contains(copyName(leftoverId))) {
            folder->remove(lockName(leftoverId));
            continue;
        }
        ReadOutcome outcome = readBack(leftoverId);
        if (const auto* damaged = std::get_if<Damaged>(&outcome)) {
            moveAside(leftoverId, damaged->fault);
            folder->remove(lockName(leftoverId));
            continue;
        }
        if (const auto* unreadable = std::get_if<Unreadable>(&outcome)) {
            report(QStringLiteral("A recovery copy could not be read: ") +
                   pathFailureText(folder->pathOf(copyName(leftoverId)), osErrorReason(unreadable->error)));
            continue;
        }
        const RecoveryCopyFile& copy = std::get<ReadBack>(outcome).copy;
        const QString key = QString::fromLatin1(leftoverId);
        found.append({key, RecoveryLeftover::Kind::UnsavedMod, copy.modName, copy.changedAt, copy.file});
        claimed.emplace(key, std::move(*leftoverLock));
    }
    return found;
}

ReadOutcome FolderRecovery::Worker::readBack(const QByteArray& leftoverId) const
{
    try {
        auto bytes = folder->read(copyName(leftoverId), MAX_TEXT_FILE_BYTES + HEADER_ROOM);
        if (const int* error = std::get_if<int>(&bytes))
            return Unreadable{*error};
        if (const QString* fault = std::get_if<QString>(&bytes))
            return Damaged{*fault};
        auto decoded = decodeRecoveryCopyFile(std::get<QByteArray>(bytes));
        if (const QString* fault = std::get_if<QString>(&decoded))
            return Damaged{*fault};
        ReadBack read{std::move(std::get<RecoveryCopyFile>(decoded)), QString()};
        // The limits and the strictness of a chosen file's reading.
        if (read.copy.text.size() > MAX_TEXT_FILE_BYTES)
            return Damaged{fileTooLargeReason(MAX_TEXT_FILE_BYTES)};
        StrictUtf8Decoder decoder;
        decoder.reserve(read.copy.text.size());
        std::optional<QString> text = decoder.feed(read.copy.text) ? decoder.finish() : std::nullopt;
        if (!text)
            return Damaged{INVALID_UTF8_REASON.toString()};
        read.text = std::move(*text);
        return read;
    } catch (const std::bad_alloc&) {
        return Unreadable{ENOMEM};
    }
}

void FolderRecovery::Worker::moveAside(const QByteArray& leftoverId, const QString& fault) const
{
    const QByteArray name = copyName(leftoverId);
    if (const std::optional<QByteArray> aside = folder->moveAside(name))
        report(QStringLiteral("A damaged recovery copy was moved aside to ") + folder->pathOf(*aside) +
               QStringLiteral(": ") + fault);
    else
        report(QStringLiteral("A damaged recovery copy could not be moved aside: ") +
               pathFailureText(folder->pathOf(name), fault));
}

void FolderRecovery::Worker::release(const QString& leftoverId)
{
    const auto held = claimed.find(leftoverId);
    if (held == claimed.end())
        return;
    const QByteArray name = leftoverId.toLatin1();
    folder->remove(temporaryName(name));
    // The name goes while the lock is still held, so nobody takes it for a leftover meanwhile.
    folder->remove(lockName(name));
    claimed.erase(held);
}

void FolderRecovery::Worker::perform(Task& task)
{
    if (auto* reading = std::get_if<ReadTask>(&task))
        return read(*reading);
    // Once the session ended, or while copies are off, nothing is written.
    if (!folder || ended)
        return;
    if (auto* keeping = std::get_if<KeepTask>(&task))
        return keep(std::move(keeping->snapshot));
    if (std::holds_alternative<RemoveTask>(task)) {
        folder->remove(copyName(id));
        return;
    }
    if (const auto* discarding = std::get_if<DiscardTask>(&task)) {
        if (!claimed.contains(discarding->id))
            return;
        const QByteArray name = copyName(discarding->id.toLatin1());
        if (const int error = folder->remove(name); error != 0)
            report(QStringLiteral("A recovery copy could not be discarded: ") +
                   pathFailureText(folder->pathOf(name), osErrorReason(error)));
        release(discarding->id);
        return;
    }
    if (const auto* adopting = std::get_if<AdoptTask>(&task)) {
        if (!claimed.contains(adopting->id))
            return;
        // Renamed, not copied: at every moment one of the two names holds the copy.
        const QByteArray name = copyName(adopting->id.toLatin1());
        if (const int error = folder->rename(name, copyName(id)); error != 0)
            report(QStringLiteral("A restored recovery copy stays where it was: ") +
                   pathFailureText(folder->pathOf(name), osErrorReason(error)));
        else
            release(adopting->id);
        return;
    }
    if (std::holds_alternative<EndTask>(task))
        end();
}

void FolderRecovery::Worker::keep(RecoverySnapshot snapshot)
{
    QByteArray bytes;
    try {
        RecoveryCopyFile copy{RecoveryCopyFile::Kind::UnsavedMod, snapshot.changedAt, snapshot.modName, snapshot.file,
                              snapshot.text()};
        // The document the snapshot shares goes back to the screen's thread's alone before the
        // disk is waited for: a change made meanwhile then copies nothing.
        snapshot = {};
        bytes = encodeRecoveryCopyFile(copy);
    } catch (const std::bad_alloc&) {
        report(QStringLiteral("The recovery copy could not be written: ") + OUT_OF_MEMORY_REASON.toString());
        return;
    }
    const int error = folder->write(copyName(id), temporaryName(id), bytes);
    if (error == 0) {
        lastWriteFailure.clear();
        return;
    }
    const QString failure = pathFailureText(folder->pathOf(copyName(id)), osErrorReason(error));
    if (failure != lastWriteFailure)
        report(QStringLiteral("The recovery copy could not be written: ") + failure);
    lastWriteFailure = failure;
}

void FolderRecovery::Worker::read(ReadTask& task)
{
    const auto answer = [this, &task](HostResult<QString> result) {
        shared->post([receiver = task.receiver, done = std::move(task.done),
                      result = std::move(result)](FolderRecovery&) mutable {
            if (receiver)
                done(std::move(result));
        });
    };
    const auto forget = [this](const QString& leftoverId) {
        shared->post([leftoverId](FolderRecovery& owner) { owner.forget(leftoverId); });
    };
    if (!folder || !claimed.contains(task.id))
        return answer(HostFailure{QStringLiteral("This recovery copy is no longer there.")});
    const QByteArray leftoverId = task.id.toLatin1();
    const QString path = folder->pathOf(copyName(leftoverId));
    ReadOutcome outcome = readBack(leftoverId);
    if (const auto* unreadable = std::get_if<Unreadable>(&outcome))
        return answer(HostFailure{pathFailureText(path, osErrorReason(unreadable->error))});
    if (const auto* damaged = std::get_if<Damaged>(&outcome)) {
        // Damaged since the start's search found it whole.
        moveAside(leftoverId, damaged->fault);
        release(task.id);
        forget(task.id);
        return answer(HostFailure{pathFailureText(path, damaged->fault)});
    }
    answer(std::move(std::get<ReadBack>(outcome).text));
}

void FolderRecovery::Worker::end()
{
    folder->remove(copyName(id));
    folder->remove(temporaryName(id));
    folder->remove(lockName(id));
    lock.close();
    ended = true;
}

// ---- the UI thread's side ----------------------------------------------------------------------

FolderRecovery::FolderRecovery(const QString& dataFolder, Report report, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>())
{
    shared_->owner = this;
    thread_ = std::thread([worker = Worker{shared_, dataFolder, report ? std::move(report) : reportOnStandardError}]() mutable {
        worker.run();
    });
}

FolderRecovery::~FolderRecovery()
{
    bool finished = false;
    {
        std::unique_lock guard(shared_->mutex);
        shared_->stopping = true;
        shared_->owner = nullptr;
        shared_->wake.notify_all();
        finished = shared_->settled.wait_for(guard, END_GRACE, [this] { return shared_->finished; });
    }
    // A worker stuck on the disk is left to it: the program must be able to end.
    if (finished)
        thread_.join();
    else
        thread_.detach();
}

void FolderRecovery::endSession()
{
    if (ended_)
        return;
    ended_ = true;
    {
        const std::lock_guard guard(shared_->mutex);
        std::erase_if(shared_->tasks, [](const Task& task) { return std::holds_alternative<KeepTask>(task); });
        shared_->tasks.emplace_back(EndTask{});
        shared_->wake.notify_all();
    }
    waitUntilIdle(END_GRACE);
}

bool FolderRecovery::waitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock guard(shared_->mutex);
    return shared_->settled.wait_for(guard, limit, [this] {
        return shared_->finished || (shared_->tasks.empty() && !shared_->working);
    });
}

QString FolderRecovery::copyPath() const
{
    const std::lock_guard guard(shared_->mutex);
    return shared_->copyPath;
}

void FolderRecovery::keepCopy(RecoverySnapshot snapshot)
{
    if (ended_)
        return;
    const std::lock_guard guard(shared_->mutex);
    // Only the newest snapshot is worth writing.
    if (!shared_->tasks.empty())
        if (auto* waiting = std::get_if<KeepTask>(&shared_->tasks.back())) {
            waiting->snapshot = std::move(snapshot);
            return;
        }
    shared_->tasks.emplace_back(KeepTask{std::move(snapshot)});
    shared_->wake.notify_all();
}

void FolderRecovery::removeCopy()
{
    if (ended_)
        return;
    const std::lock_guard guard(shared_->mutex);
    std::erase_if(shared_->tasks, [](const Task& task) { return std::holds_alternative<KeepTask>(task); });
    shared_->tasks.emplace_back(RemoveTask{});
    shared_->wake.notify_all();
}

void FolderRecovery::watchLeftovers(QObject* receiver, std::function<void()> changed)
{
    connect(this, &FolderRecovery::leftoversChanged, receiver, std::move(changed));
}

void FolderRecovery::readLeftover(const QString& id, QObject* receiver, HostCallback<QString> done)
{
    const std::lock_guard guard(shared_->mutex);
    shared_->tasks.emplace_back(ReadTask{id, QPointer<QObject>(receiver), std::move(done)});
    shared_->wake.notify_all();
}

void FolderRecovery::discardLeftover(const QString& id)
{
    if (ended_)
        return;
    forget(id);
    const std::lock_guard guard(shared_->mutex);
    shared_->tasks.emplace_back(DiscardTask{id});
    shared_->wake.notify_all();
}

void FolderRecovery::adoptLeftover(const QString& id)
{
    if (ended_)
        return;
    forget(id);
    const std::lock_guard guard(shared_->mutex);
    shared_->tasks.emplace_back(AdoptTask{id});
    shared_->wake.notify_all();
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
