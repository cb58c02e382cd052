#include "FolderRecovery.h"

#include <QFile>
#include <QMetaObject>
#include <QPromise>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <variant>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include "HostFailureText.h"
#include "RecoveryCopyFile.h"
#include "RecoveryCopyWriter.h"
#include "RecoveryFolder.h"
#include "RecoveryNames.h"
#include "SaveTemporaryNotes.h"
#include "TextFileReader.h"
#include "Utf8Validation.h"

namespace vlt {

namespace {

using recovery_names::COPY_SUFFIX;
using recovery_names::copyName;
using recovery_names::ID_LENGTH;
using recovery_names::LOCK_SUFFIX;
using recovery_names::lockName;
using recovery_names::newId;
using recovery_names::SAVE_NOTE_SUFFIX;
using recovery_names::TEMPORARY_SUFFIX;
using recovery_names::temporaryName;

// What an instance may leave behind, by how its files' names end.
constexpr QByteArrayView LEFTOVER_SUFFIXES[] = {COPY_SUFFIX};

// Room for a copy's header lines beside the longest text a chosen file may have.
constexpr qint64 HEADER_ROOM = qint64(1) << 20;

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

// A copy being written, or a lock being made, when its instance ended.
bool isUnfinished(QByteArrayView name)
{
    return name.endsWith(TEMPORARY_SUFFIX) || name.endsWith(RecoveryFolder::NEW_LOCK_SUFFIX);
}

bool isLeftoverName(QByteArrayView name)
{
    return std::any_of(std::begin(LEFTOVER_SUFFIXES), std::end(LEFTOVER_SUFFIXES),
                       [name](QByteArrayView suffix) { return name.endsWith(suffix); });
}

// The instance a name of the folder belongs to, or nothing for any other name (one moved aside,
// say).
std::optional<QByteArray> instanceOf(const QByteArray& name)
{
    if (name.size() <= ID_LENGTH || name[ID_LENGTH] != '.' || !isId(QByteArrayView(name).first(ID_LENGTH)))
        return std::nullopt;
    if (name.endsWith(LOCK_SUFFIX) || isUnfinished(name) || isLeftoverName(name) || name.endsWith(SAVE_NOTE_SUFFIX))
        return name.first(ID_LENGTH);
    return std::nullopt;
}

// The worker's writing must not take the processor from the screen's thread: woken by a
// snapshot, it does not preempt the thread that woke it. It keeps the program's priority: lower,
// any other program's work would hold the copy back for seconds.
void yieldToTheScreen()
{
#ifdef __linux__
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
#endif
}

RecoveryLeftover::Kind leftoverKind(RecoveryCopyFile::Kind kind)
{
    switch (kind) {
    case RecoveryCopyFile::Kind::UnsavedMod: break;
    case RecoveryCopyFile::Kind::FileBeforeSave: return RecoveryLeftover::Kind::FileBeforeSave;
    }
    return RecoveryLeftover::Kind::UnsavedMod;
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
    QStringList ids;
};
struct AdoptTask {
    QString id;
};
struct ReadTask {
    QString id;
    std::shared_ptr<QPromise<HostResult<Utf8Text>>> promise;
};
struct ReadBytesTask {
    QString id;
    std::shared_ptr<QPromise<HostResult<QByteArray>>> promise;
};
struct EndTask {};
using Task = std::variant<KeepTask, RemoveTask, DiscardTask, AdoptTask, ReadTask, ReadBytesTask, EndTask>;

// A leftover read back whole.
struct ReadBack {
    RecoveryCopyFile copy;
};
// The system could not read it: it stays where it is.
struct Unreadable {
    int error;
};
// What bears its name is no leftover that reads back: it is moved aside.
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
    std::atomic<bool> ending = false;  // a normal end: a copy being written is of no more use
    FolderRecovery* owner = nullptr;   // null once the owner is being destroyed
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
    std::set<QString> offered;  // each leftover offered, by its name
    // The ended instances whose leftover the user is restoring: their locks are held from the
    // read to the end of the restore. Only as many as the user started restores.
    std::map<QByteArray, FileDescriptor> claimed;
    bool ended = false;
    QString lastWriteFailure;  // said once, until a write succeeds again

    void run();
    void start();
    QList<RecoveryLeftover> listLeftovers();
    void look(const QByteArray& instance, const QList<QByteArray>& names, QList<RecoveryLeftover>& found);
    std::optional<RecoveryLeftover> offerable(const QByteArray& name);
    ReadOutcome readBack(const QByteArray& name) const;
    void moveAside(const QByteArray& name, const QString& fault) const;
    bool claim(const QString& leftover);
    void release(const QString& leftover);
    void perform(Task& task);
    void keep(RecoverySnapshot snapshot);
    void discard(const QString& leftover);
    void adopt(const QString& leftover);
    template <typename T>
    void read(const QString& leftover, QPromise<HostResult<T>>& promise);
    void end();
};

void FolderRecovery::Worker::run()
{
    // The start's look at the folder is what the offer waits for: it runs at the screen's priority.
    start();
    yieldToTheScreen();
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
    QList<RecoveryLeftover> found = listLeftovers();
    std::stable_sort(found.begin(), found.end(),
                     [](const RecoveryLeftover& a, const RecoveryLeftover& b) { return a.changedAt > b.changedAt; });
    shared->post([found = std::move(found)](FolderRecovery& owner) mutable { owner.setLeftovers(std::move(found)); });
}

QList<RecoveryLeftover> FolderRecovery::Worker::listLeftovers()
{
    std::map<QByteArray, QList<QByteArray>> namesByInstance;
    for (const QByteArray& name : folder->names()) {
        if (const std::optional<QByteArray> instance = instanceOf(name); instance && *instance != id)
            namesByInstance[*instance].append(name);
    }
    QList<RecoveryLeftover> found;
    for (const auto& [instance, names] : namesByInstance)
        look(instance, names, found);
    return found;
}

// Offers what `instance` left, if it has ended. Its lock is held only while it is looked at, so
// that nothing is held for a leftover until the user restores or discards it.
void FolderRecovery::Worker::look(const QByteArray& instance, const QList<QByteArray>& names,
                                  QList<RecoveryLeftover>& found)
{
    // A running instance holds its lock: what it keeps is not left over.
    const std::optional<FileDescriptor> instanceLock = folder->claimLock(lockName(instance));
    if (!instanceLock)
        return;
    bool remains = false;
    for (const QByteArray& name : names) {
        if (isUnfinished(name)) {
            folder->remove(name);  // a write its instance never finished
        } else if (name.endsWith(SAVE_NOTE_SUFFIX)) {
            removeSaveTemporary(*folder, name);
            folder->remove(name);
        } else if (isLeftoverName(name)) {
            std::optional<RecoveryLeftover> leftover = offerable(name);
            remains = remains || leftover || folder->contains(name);
            if (leftover) {
                offered.insert(leftover->id);
                found.append(std::move(*leftover));
            }
        }
    }
    if (!remains)
        folder->remove(lockName(instance));  // nothing left: the instance is gone for good
}

// The leftover `name` as its header tells it, or nothing when it is no copy of this user's (then
// it is moved aside) or cannot be read (then it stays); either is said in one line.
std::optional<RecoveryLeftover> FolderRecovery::Worker::offerable(const QByteArray& name)
{
    try {
        auto start = folder->readStart(name, MAX_TEXT_FILE_BYTES + HEADER_ROOM, MAX_RECOVERY_HEADER_BYTES,
                                       holdsRecoveryCopyHeader);
        if (const int* error = std::get_if<int>(&start)) {
            if (*error == ENOENT)
                return std::nullopt;  // taken by another instance since the folder was listed
            report(QStringLiteral("A recovery copy could not be read: ") +
                   pathFailureText(folder->pathOf(name), osErrorReason(*error)));
            return std::nullopt;
        }
        if (const QString* fault = std::get_if<QString>(&start)) {
            moveAside(name, *fault);
            return std::nullopt;
        }
        const RecoveryFolder::Start& read = std::get<RecoveryFolder::Start>(start);
        auto decoded = decodeRecoveryCopyHeader(read.bytes, read.fileSize);
        if (const QString* fault = std::get_if<QString>(&decoded)) {
            moveAside(name, *fault);
            return std::nullopt;
        }
        RecoveryCopyHeader& header = std::get<RecoveryCopyHeader>(decoded);
        return RecoveryLeftover{QFile::decodeName(name), leftoverKind(header.kind), std::move(header.modName),
                                header.changedAt,        std::move(header.file),    std::move(header.form)};
    } catch (const std::bad_alloc&) {
        report(QStringLiteral("A recovery copy could not be read: ") +
               pathFailureText(folder->pathOf(name), OUT_OF_MEMORY_REASON.toString()));
        return std::nullopt;
    }
}

ReadOutcome FolderRecovery::Worker::readBack(const QByteArray& name) const
{
    try {
        auto bytes = folder->read(name, MAX_TEXT_FILE_BYTES + HEADER_ROOM);
        if (const int* error = std::get_if<int>(&bytes))
            return Unreadable{*error};
        if (const QString* fault = std::get_if<QString>(&bytes))
            return Damaged{*fault};
        auto decoded = decodeRecoveryCopyFile(std::get<QByteArray>(bytes));
        bytes = QString();
        if (const QString* fault = std::get_if<QString>(&decoded))
            return Damaged{*fault};
        ReadBack read{std::move(std::get<RecoveryCopyFile>(decoded))};
        // The limits of a chosen file's reading.
        if (read.copy.text.size() > MAX_TEXT_FILE_BYTES)
            return Damaged{fileTooLargeReason(MAX_TEXT_FILE_BYTES)};
        return read;
    } catch (const std::bad_alloc&) {
        return Unreadable{ENOMEM};
    }
}

void FolderRecovery::Worker::moveAside(const QByteArray& name, const QString& fault) const
{
    const QString what = fault == RecoveryFolder::OTHER_OWNER_REASON ? QStringLiteral("A recovery copy")
                                                                     : QStringLiteral("A damaged recovery copy");
    if (const std::optional<QByteArray> aside = folder->moveAside(name))
        report(what + QStringLiteral(" was moved aside to ") + folder->pathOf(*aside) + QStringLiteral(": ") + fault);
    else
        report(what + QStringLiteral(" could not be moved aside: ") + pathFailureText(folder->pathOf(name), fault));
}

// Takes the lock of the instance that left `leftover`, for as long as the user restores or
// discards it; false when another instance holds it, or the leftover is gone since it was offered.
bool FolderRecovery::Worker::claim(const QString& leftover)
{
    if (!offered.contains(leftover))
        return false;
    const QByteArray name = QFile::encodeName(leftover);
    const QByteArray instance = name.left(ID_LENGTH);
    if (!claimed.contains(instance)) {
        std::optional<FileDescriptor> instanceLock = folder->claimLock(lockName(instance));
        if (!instanceLock)
            return false;
        claimed.emplace(instance, std::move(*instanceLock));
    }
    if (folder->contains(name))
        return true;
    release(leftover);
    return false;
}

// The leftover is no longer offered; its instance's lock, if held, goes.
void FolderRecovery::Worker::release(const QString& leftover)
{
    offered.erase(leftover);
    const QByteArray instance = QFile::encodeName(leftover).left(ID_LENGTH);
    const auto held = claimed.find(instance);
    if (held == claimed.end())
        return;
    // The name goes while the lock is still held, so nobody takes it for a leftover meanwhile.
    folder->remove(lockName(instance));
    claimed.erase(held);
}

void FolderRecovery::Worker::perform(Task& task)
{
    if (auto* reading = std::get_if<ReadTask>(&task))
        return read(reading->id, *reading->promise);
    if (auto* reading = std::get_if<ReadBytesTask>(&task))
        return read(reading->id, *reading->promise);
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
        for (const QString& leftover : discarding->ids)
            discard(leftover);
        return;
    }
    if (const auto* adopting = std::get_if<AdoptTask>(&task))
        return adopt(adopting->id);
    if (std::holds_alternative<EndTask>(task))
        end();
}

void FolderRecovery::Worker::keep(RecoverySnapshot snapshot)
{
    const RecoveryCopyFile copy{
        RecoveryCopyFile::Kind::UnsavedMod, snapshot.changedAt, snapshot.modName, snapshot.file, {}, snapshot.form};
    const QByteArray name = copyName(id);
    // Written as a save is, as the writer makes the text; the document the snapshot shares goes
    // back to the screen's thread's alone before the disk is waited for, so a change made
    // meanwhile copies nothing. A normal end stops the writing between two pieces.
    const int error = folder->write(name, temporaryName(name), [&](int fd) {
        try {
            return writeRecoveryCopy(fd, copy, std::move(snapshot.text),
                                     [this] { return !shared->ending.load(std::memory_order_relaxed); });
        } catch (const std::bad_alloc&) {
            return ENOMEM;
        }
    });
    if (error == 0) {
        lastWriteFailure.clear();
        return;
    }
    if (error == ECANCELED)
        return;
    const QString failure = pathFailureText(folder->pathOf(name), osErrorReason(error));
    if (failure != lastWriteFailure)
        report(QStringLiteral("The recovery copy could not be written: ") + failure);
    lastWriteFailure = failure;
}

void FolderRecovery::Worker::discard(const QString& leftover)
{
    // Another instance may have restored or discarded it since: then it is simply no longer offered.
    if (!claim(leftover))
        return release(leftover);
    const QByteArray name = QFile::encodeName(leftover);
    if (const int error = folder->remove(name); error != 0)
        report(QStringLiteral("A recovery copy could not be discarded: ") +
               pathFailureText(folder->pathOf(name), osErrorReason(error)));
    release(leftover);
}

void FolderRecovery::Worker::adopt(const QString& leftover)
{
    const QByteArray name = QFile::encodeName(leftover);
    if (!claim(leftover)) {
        release(leftover);
        report(QStringLiteral("A restored recovery copy was taken by another instance: ") + folder->pathOf(name));
        return;
    }
    // Renamed, not copied: at every moment one of the two names holds the copy.
    if (const int error = folder->rename(name, copyName(id)); error != 0) {
        report(QStringLiteral("A restored recovery copy stays where it was: ") +
               pathFailureText(folder->pathOf(name), osErrorReason(error)));
        return;
    }
    release(leftover);
}

namespace {

// What a restore is handed of a copy: its text, checked as a chosen file's text is, or its
// bytes as they are.
std::optional<Utf8Text> handedOver(QByteArray bytes, Utf8Text*)
{
    if (!isValidUtf8(bytes))
        return std::nullopt;
    return Utf8Text{{std::move(bytes)}};
}

std::optional<QByteArray> handedOver(QByteArray bytes, QByteArray*)
{
    return bytes;
}

}  // namespace

template <typename T>
void FolderRecovery::Worker::read(const QString& leftover, QPromise<HostResult<T>>& promise)
{
    const auto answer = [this, &promise](HostResult<T> result) {
        // Under the lock, so the owner cannot go between the look and the answer; once it is
        // gone the read ends without one.
        const std::lock_guard guard(shared->mutex);
        if (shared->owner)
            promise.addResult(std::move(result));
        else
            promise.future().cancel();
        promise.finish();
    };
    const auto forget = [this, &leftover] {
        release(leftover);
        shared->post([leftover](FolderRecovery& owner) { owner.forget(leftover); });
    };
    if (!folder || !claim(leftover)) {
        if (folder)
            forget();
        return answer(HostFailure{QStringLiteral("This recovery copy is no longer there.")});
    }
    const QByteArray name = QFile::encodeName(leftover);
    const QString path = folder->pathOf(name);
    ReadOutcome outcome = readBack(name);
    if (const auto* unreadable = std::get_if<Unreadable>(&outcome))
        return answer(HostFailure{pathFailureText(path, osErrorReason(unreadable->error))});
    if (const auto* damaged = std::get_if<Damaged>(&outcome)) {
        // Its header was whole, the rest is not: it is checked only now.
        moveAside(name, damaged->fault);
        forget();
        return answer(HostFailure{pathFailureText(path, damaged->fault)});
    }
    std::optional<T> handed;
    try {
        handed = handedOver(std::move(std::get<ReadBack>(outcome).copy.text), static_cast<T*>(nullptr));
    } catch (const std::bad_alloc&) {
        return answer(HostFailure{pathFailureText(path, OUT_OF_MEMORY_REASON.toString())});
    }
    if (!handed) {
        moveAside(name, INVALID_UTF8_REASON.toString());
        forget();
        return answer(HostFailure{pathFailureText(path, INVALID_UTF8_REASON.toString())});
    }
    answer(std::move(*handed));
}

void FolderRecovery::Worker::end()
{
    const QByteArray copy = copyName(id);
    folder->remove(copy);
    folder->remove(temporaryName(copy));
    folder->remove(lockName(id));
    lock.close();
    ended = true;
}

// ---- the UI thread's side ----------------------------------------------------------------------

FolderRecovery::FolderRecovery(const QString& dataFolder, Report report, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>())
{
    shared_->owner = this;
    thread_ =
        std::thread([worker = Worker{shared_, dataFolder,
                                     report ? std::move(report) : reportOnStandardError}]() mutable { worker.run(); });
}

FolderRecovery::~FolderRecovery()
{
    bool finished = false;
    {
        std::unique_lock guard(shared_->mutex);
        shared_->stopping = true;
        shared_->owner = nullptr;
        shared_->wake.notify_all();
        finished =
            shared_->settled.wait_for(guard, ended_ ? QUIT_GRACE : END_GRACE, [this] { return shared_->finished; });
    }
    // A worker stuck on the disk is left to it: the program must be able to end.
    if (finished)
        thread_.join();
    else
        thread_.detach();
}

bool FolderRecovery::endSession()
{
    if (ended_)
        return waitUntilIdle(QUIT_GRACE);
    ended_ = true;
    {
        const std::lock_guard guard(shared_->mutex);
        // The copy goes: one being written stops, and one waiting is never begun.
        shared_->ending = true;
        std::erase_if(shared_->tasks, [](const Task& task) { return std::holds_alternative<KeepTask>(task); });
        shared_->tasks.emplace_back(EndTask{});
        shared_->wake.notify_all();
    }
    return waitUntilIdle(QUIT_GRACE);
}

bool FolderRecovery::waitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock guard(shared_->mutex);
    return shared_->settled.wait_for(
        guard, limit, [this] { return shared_->finished || (shared_->tasks.empty() && !shared_->working); });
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

HostFuture<Utf8Text> FolderRecovery::readLeftover(const QString& id)
{
    auto promise = std::make_shared<QPromise<HostResult<Utf8Text>>>();
    promise->start();
    const std::lock_guard guard(shared_->mutex);
    shared_->tasks.emplace_back(ReadTask{id, promise});
    shared_->wake.notify_all();
    return promise->future();
}

HostFuture<QByteArray> FolderRecovery::readLeftoverBytes(const QString& id)
{
    auto promise = std::make_shared<QPromise<HostResult<QByteArray>>>();
    promise->start();
    const std::lock_guard guard(shared_->mutex);
    shared_->tasks.emplace_back(ReadBytesTask{id, promise});
    shared_->wake.notify_all();
    return promise->future();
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
    const std::lock_guard guard(shared_->mutex);
    shared_->tasks.emplace_back(DiscardTask{ids});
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
