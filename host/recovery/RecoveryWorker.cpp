#include "RecoveryWorker.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <new>
#include <variant>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include "FileWriting.h"
#include "HostFailureText.h"
#include "RecoveryCopyFile.h"
#include "RecoveryCopyWriter.h"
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
    if (name.size() <= ID_LENGTH || name[ID_LENGTH] != '.' ||
        !isRandomNameDigits(QByteArrayView(name).first(ID_LENGTH)))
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

ReadOutcome readBack(const RecoveryFolder& folder, const QByteArray& name)
{
    try {
        auto bytes = folder.read(name, MAX_TEXT_FILE_BYTES + HEADER_ROOM);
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

}  // namespace

void RecoveryWorker::start()
{
    // The start's look at the folder is what the offer waits for: it runs at the screen's
    // priority, and the worker yields to the screen only after it.
    struct Yield {
        ~Yield() { yieldToTheScreen(); }
    } yield;
    auto opened = RecoveryFolder::open(dataFolder_);
    if (const QString* reason = std::get_if<QString>(&opened)) {
        report_(QStringLiteral("Recovery copies are off: ") + *reason);
        emit started(QString(), {});
        return;
    }
    folder_.emplace(std::move(std::get<RecoveryFolder>(opened)));
    id_ = newId();
    std::optional<FileDescriptor> held = folder_->createLocked(lockName(id_));
    if (!held) {
        report_(QStringLiteral("Recovery copies are off: ") + folder_->pathOf(lockName(id_)) + QStringLiteral(": ") +
                osErrorReason(errno));
        folder_.reset();
        emit started(QString(), {});
        return;
    }
    lock_ = std::move(*held);
    QList<RecoveryLeftover> found = listLeftovers();
    std::stable_sort(found.begin(), found.end(),
                     [](const RecoveryLeftover& a, const RecoveryLeftover& b) { return a.changedAt > b.changedAt; });
    emit started(folder_->pathOf(copyName(id_)), found);
}

QList<RecoveryLeftover> RecoveryWorker::listLeftovers()
{
    std::map<QByteArray, QList<QByteArray>> namesByInstance;
    for (const QByteArray& name : folder_->names()) {
        if (const std::optional<QByteArray> instance = instanceOf(name); instance && *instance != id_)
            namesByInstance[*instance].append(name);
    }
    QList<RecoveryLeftover> found;
    for (const auto& [instance, names] : namesByInstance)
        look(instance, names, found);
    return found;
}

// Offers what `instance` left, if it has ended. Its lock is held only while it is looked at, so
// that nothing is held for a leftover until the user restores or discards it.
void RecoveryWorker::look(const QByteArray& instance, const QList<QByteArray>& names, QList<RecoveryLeftover>& found)
{
    // A running instance holds its lock: what it keeps is not left over.
    const std::optional<FileDescriptor> instanceLock = folder_->claimLock(lockName(instance));
    if (!instanceLock)
        return;
    bool remains = false;
    for (const QByteArray& name : names) {
        if (isUnfinished(name)) {
            folder_->remove(name);  // a write its instance never finished
        } else if (name.endsWith(SAVE_NOTE_SUFFIX)) {
            removeSaveTemporary(*folder_, name);
            folder_->remove(name);
        } else if (isLeftoverName(name)) {
            std::optional<RecoveryLeftover> leftover = offerable(name);
            remains = remains || leftover || folder_->contains(name);
            if (leftover) {
                offered_.insert(leftover->id);
                found.append(std::move(*leftover));
            }
        }
    }
    if (!remains)
        folder_->remove(lockName(instance));  // nothing left: the instance is gone for good
}

// The leftover `name` as its header tells it, or nothing when it is no copy of this user's (then
// it is moved aside) or cannot be read (then it stays); either is said in one line.
std::optional<RecoveryLeftover> RecoveryWorker::offerable(const QByteArray& name)
{
    try {
        auto start = folder_->readStart(name, MAX_TEXT_FILE_BYTES + HEADER_ROOM, MAX_RECOVERY_HEADER_BYTES,
                                        holdsRecoveryCopyHeader);
        if (const int* error = std::get_if<int>(&start)) {
            if (*error == ENOENT)
                return std::nullopt;  // taken by another instance since the folder was listed
            report_(QStringLiteral("A recovery copy could not be read: ") +
                    pathFailureText(folder_->pathOf(name), osErrorReason(*error)));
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
        report_(QStringLiteral("A recovery copy could not be read: ") +
                pathFailureText(folder_->pathOf(name), OUT_OF_MEMORY_REASON.toString()));
        return std::nullopt;
    }
}

void RecoveryWorker::moveAside(const QByteArray& name, const QString& fault) const
{
    const QString what = fault == RecoveryFolder::OTHER_OWNER_REASON ? QStringLiteral("A recovery copy")
                                                                     : QStringLiteral("A damaged recovery copy");
    if (const std::optional<QByteArray> aside = folder_->moveAside(name))
        report_(what + QStringLiteral(" was moved aside to ") + folder_->pathOf(*aside) + QStringLiteral(": ") + fault);
    else
        report_(what + QStringLiteral(" could not be moved aside: ") + pathFailureText(folder_->pathOf(name), fault));
}

// Takes the lock of the instance that left `leftover`, for as long as the user restores or
// discards it; false when another instance holds it, or the leftover is gone since it was offered.
bool RecoveryWorker::claim(const QString& leftover)
{
    if (!offered_.contains(leftover))
        return false;
    const QByteArray name = QFile::encodeName(leftover);
    const QByteArray instance = name.left(ID_LENGTH);
    if (!claimed_.contains(instance)) {
        std::optional<FileDescriptor> instanceLock = folder_->claimLock(lockName(instance));
        if (!instanceLock)
            return false;
        claimed_.emplace(instance, std::move(*instanceLock));
    }
    if (folder_->contains(name))
        return true;
    release(leftover);
    return false;
}

// The leftover is no longer offered; its instance's lock, if held, goes.
void RecoveryWorker::release(const QString& leftover)
{
    offered_.erase(leftover);
    const QByteArray instance = QFile::encodeName(leftover).left(ID_LENGTH);
    const auto held = claimed_.find(instance);
    if (held == claimed_.end())
        return;
    // The name goes while the lock is still held, so nobody takes it for a leftover meanwhile.
    folder_->remove(lockName(instance));
    claimed_.erase(held);
}

void RecoveryWorker::keep(RecoverySnapshot snapshot)
{
    if (!writes())
        return;
    const RecoveryCopyFile copy{
        RecoveryCopyFile::Kind::UnsavedMod, snapshot.changedAt, snapshot.modName, snapshot.file, {}, snapshot.form};
    const QByteArray name = copyName(id_);
    // Written as a save is, as the writer makes the text; the document the snapshot shares goes
    // back to the screen's thread's alone before the disk is waited for, so a change made
    // meanwhile copies nothing. A normal end stops the writing between two pieces.
    const int error = folder_->write(name, temporaryName(name), [&](int fd) {
        try {
            return writeRecoveryCopy(fd, copy, std::move(snapshot.text),
                                     [this] { return !stopping_.load(std::memory_order_relaxed); });
        } catch (const std::bad_alloc&) {
            return ENOMEM;
        }
    });
    if (error == 0) {
        lastWriteFailure_.clear();
        return;
    }
    if (error == ECANCELED)
        return;
    const QString failure = pathFailureText(folder_->pathOf(name), writeFailureReason(error));
    if (failure != lastWriteFailure_)
        report_(QStringLiteral("The recovery copy could not be written: ") + failure);
    lastWriteFailure_ = failure;
}

void RecoveryWorker::removeCopy()
{
    if (writes())
        folder_->remove(copyName(id_));
}

void RecoveryWorker::discard(const QStringList& leftovers)
{
    if (!writes())
        return;
    for (const QString& leftover : leftovers)
        discardOne(leftover);
}

void RecoveryWorker::discardOne(const QString& leftover)
{
    // Another instance may have restored or discarded it since: then it is simply no longer offered.
    if (!claim(leftover))
        return release(leftover);
    const QByteArray name = QFile::encodeName(leftover);
    if (const int error = folder_->remove(name); error != 0)
        report_(QStringLiteral("A recovery copy could not be discarded: ") +
                pathFailureText(folder_->pathOf(name), osErrorReason(error)));
    release(leftover);
}

void RecoveryWorker::adopt(const QString& leftover)
{
    if (!writes())
        return;
    const QByteArray name = QFile::encodeName(leftover);
    if (!claim(leftover)) {
        release(leftover);
        report_(QStringLiteral("A restored recovery copy was taken by another instance: ") + folder_->pathOf(name));
        return;
    }
    // Renamed, not copied: at every moment one of the two names holds the copy.
    if (const int error = folder_->rename(name, copyName(id_)); error != 0) {
        report_(QStringLiteral("A restored recovery copy stays where it was: ") +
                pathFailureText(folder_->pathOf(name), osErrorReason(error)));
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
    // In a file's pieces, so that the reading of a big copy lets its text go as it goes.
    return inPieces(bytes);
}

std::optional<QByteArray> handedOver(QByteArray bytes, QByteArray*)
{
    return bytes;
}

}  // namespace

void RecoveryWorker::read(const QString& leftover, QPromise<HostResult<Utf8Text>>& promise)
{
    readInto(leftover, promise);
}

void RecoveryWorker::readBytes(const QString& leftover, QPromise<HostResult<QByteArray>>& promise)
{
    readInto(leftover, promise);
}

template <typename T>
void RecoveryWorker::readInto(const QString& leftover, QPromise<HostResult<T>>& promise)
{
    // A future its owner cancelled as it went takes no answer.
    const auto answer = [&promise](HostResult<T> result) {
        promise.addResult(std::move(result));
        promise.finish();
    };
    const auto forget = [this, &leftover] {
        release(leftover);
        emit leftoverGone(leftover);
    };
    if (!folder_ || !claim(leftover)) {
        if (folder_)
            forget();
        return answer(HostFailure{QStringLiteral("This recovery copy is no longer there.")});
    }
    const QByteArray name = QFile::encodeName(leftover);
    const QString path = folder_->pathOf(name);
    ReadOutcome outcome = readBack(*folder_, name);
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

void RecoveryWorker::end()
{
    if (!writes())
        return;
    const QByteArray copy = copyName(id_);
    folder_->remove(copy);
    folder_->remove(temporaryName(copy));
    folder_->remove(lockName(id_));
    lock_.close();
    ended_ = true;
}

}  // namespace vlt
