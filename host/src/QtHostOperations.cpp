/*
 * Carries out the UI's host requests: file dialogs, reads and writes of chosen files, the version,
 * the launch file and external links. Disk work runs on unjoined workers, which hold the shared
 * WorkerShare and never the host. Each result goes through answer, which posts it to the host's
 * thread and drops it once the host has been unhooked. A chosen or launch file is first granted in
 * the share's FileScope on a worker, and only then is its path answered. Saves are counted in
 * savesUnderWay, so the destructor can wait up to SAVE_GRACE for them before unhooking the host.
 */
#include "QtHostOperations.h"

#include <QMetaObject>
#include <QUrl>
#include <condition_variable>
#include <mutex>
#include <new>
#include <utility>

#include "AtomicFileWriter.h"
#include "DesktopLinkOpener.h"
#include "ExternalLinkPolicy.h"
#include "FileScope.h"
#include "HostFailureText.h"
#include "NativeFileDialogPresenter.h"
#include "TextFileReader.h"
#include "UnjoinedWork.h"

namespace vlt {

// Reads go through readTextFile, with the scope's check. Writes go through writeFileSafely. The
// lambda captures the keeper's shared_ptr, so the keeper shares the lifetime of the HostFileAccess
// holding that lambda.
HostFileAccess HostFileAccess::fileSystem(std::shared_ptr<const OldContentKeeper> keeper)
{
    return {[](const FileScope& scope, const QString& path) { return readTextFile(scope, path); },
            [keeper = std::move(keeper)](const FileScope& scope, const QString& path, const ByteSource& contents) {
                return writeFileSafely(scope, path, contents, *keeper);
            }};
}

// What the workers use. A worker blocked on the disk may outlive the host, so it holds this
// rather than the host, and delivers answers only while the host is there to take them.
struct QtHostOperations::WorkerShare {
    explicit WorkerShare(HostFileAccess access) : files(std::move(access)) {}

    // Set at construction and never reassigned; workers call it without taking the mutex.
    const HostFileAccess files;
    // Holds the grants made by grantAndAnswer; every read and write is located through it.
    FileScope scope;

    // Guards host and savesUnderWay, and is held while an answer is posted.
    std::mutex mutex;
    std::condition_variable savesChanged;
    QtHostOperations* host = nullptr;  // null once the host is being destroyed
    // Raised on the calling thread before a save's worker starts, and lowered by that worker after
    // its answer is queued; the destructor waits on savesChanged for it to reach zero.
    int savesUnderWay = 0;
};

QtHostOperations::QtHostOperations(const AppIdentity& identity, std::shared_ptr<const OldContentKeeper> keeper,
                                   QObject* parent)
    : QtHostOperations(identity, std::make_unique<NativeFileDialogPresenter>(), std::make_unique<DesktopLinkOpener>(),
                       HostFileAccess::fileSystem(std::move(keeper)), parent)
{
}

QtHostOperations::QtHostOperations(const AppIdentity& identity, std::unique_ptr<FileDialogPresenter> dialogs,
                                   std::unique_ptr<ExternalLinkOpener> links, HostFileAccess files, QObject* parent)
    : QObject(parent), identity_(identity), dialogs_(std::move(dialogs)), links_(std::move(links)),
      share_(std::make_shared<WorkerShare>(std::move(files)))
{
    // Set once the share exists, so that answers can reach this object; only the destructor clears
    // it.
    share_->host = this;
}

QtHostOperations::~QtHostOperations()
{
    std::unique_lock lock(share_->mutex);
    // The wait ends when no save is left or after SAVE_GRACE (2000 ms), whichever comes first. The
    // host is then unhooked while the lock is still held. A save still running keeps the share
    // alive through its own shared_ptr, and its answer is discarded at the host check in answer.
    share_->savesChanged.wait_for(lock, SAVE_GRACE, [this] { return share_->savesUnderWay == 0; });
    share_->host = nullptr;
}

void QtHostOperations::startWorker(std::function<void()> work)
{
    startUnjoined(std::move(work));
}

template <typename T>
void QtHostOperations::answer(WorkerShare& share, const QPointer<QObject>& receiver, HostCallback<T> done,
                              HostResult<T> result)
{
    // Posted under the lock, so the host cannot go between the check and the post; an event
    // posted to it is discarded with it. The receiver is only looked at on the UI thread,
    // where it can be destroyed.
    const std::lock_guard lock(share.mutex);
    // A null host means the destructor has already run: the result and the callback are discarded,
    // and done is never called.
    if (!share.host)
        return;
    // A functor invoked with QueuedConnection runs later, from the event loop of the host's
    // thread, never inside this call.
    QMetaObject::invokeMethod(
        share.host,
        [receiver, done = std::move(done), result = std::move(result)]() mutable {
            if (receiver)
                done(std::move(result));
        },
        Qt::QueuedConnection);
}

void QtHostOperations::openFileDialog(const FileDialogOptions& options, QObject* receiver,
                                      HostCallback<std::optional<QString>> done)
{
    showFileDialog(FileDialogKind::Open, options, receiver, std::move(done));
}

void QtHostOperations::saveFileDialog(const FileDialogOptions& options, QObject* receiver,
                                      HostCallback<std::optional<QString>> done)
{
    showFileDialog(FileDialogKind::Save, options, receiver, std::move(done));
}

void QtHostOperations::showFileDialog(FileDialogKind kind, const FileDialogOptions& options, QObject* receiver,
                                      HostCallback<std::optional<QString>> done)
{
    const QPointer<QObject> guard(receiver);
    // The callback holds only a weak_ptr, so an open dialog does not keep the share alive. If the
    // host is gone by the time the user chooses, nothing is granted and done is never called.
    dialogs_->present(FileDialogRequest::fromOptions(kind, options, dialogParent_),
                      [share = std::weak_ptr<WorkerShare>(share_), guard,
                       done = std::move(done)](std::optional<QString> chosen) mutable {
                          const std::shared_ptr<WorkerShare> held = share.lock();
                          if (!held)
                              return;
                          // A cancelled dialog and an empty path both answer nullopt right away,
                          // with no grant and no worker.
                          if (!chosen || chosen->isEmpty()) {
                              answer<std::optional<QString>>(*held, guard, std::move(done), std::optional<QString>());
                              return;
                          }
                          grantAndAnswer(held, guard, std::move(done), *chosen);
                      });
}

void QtHostOperations::grantAndAnswer(std::shared_ptr<WorkerShare> share, const QPointer<QObject>& receiver,
                                      HostCallback<std::optional<QString>> done, const QString& path)
{
    // Granting resolves the path on disk, so it runs on a worker; the answer is queued only
    // once the grant is in place.
    startWorker([share = std::move(share), receiver, done = std::move(done), path]() mutable {
        // A readFileText or writeFileText for this path, made by the receiver from inside its
        // callback, therefore finds the grant already in place.
        share->scope.grantChosenFile(path);
        answer<std::optional<QString>>(*share, receiver, std::move(done), std::optional<QString>(path));
    });
}

void QtHostOperations::readFileText(const QString& path, QObject* receiver, HostCallback<Utf8Text> done)
{
    // The worker captures share_ strongly, so the share outlives the host for as long as this read
    // runs.
    startWorker([share = share_, guard = QPointer<QObject>(receiver), done = std::move(done), path]() mutable {
        HostResult<Utf8Text> result = share->files.read(share->scope, path);
        answer<Utf8Text>(*share, guard, std::move(done), std::move(result));
    });
}

void QtHostOperations::writeFileText(const QString& path, FileBytes contents, QObject* receiver,
                                     HostCallback<HostDone> done)
{
    {
        const std::lock_guard lock(share_->mutex);
        // Counted before the worker starts, so a destructor running right after this call already
        // sees the save and waits for it.
        ++share_->savesUnderWay;
    }
    startWorker([share = share_, guard = QPointer<QObject>(receiver), done = std::move(done), path,
                 contents = std::move(contents)]() mutable {
        // Preset to an out-of-memory failure: if write or the assignment throws bad_alloc, the
        // receiver still gets an answer.
        HostResult<HostDone> result = HostFailure{OUT_OF_MEMORY_REASON.toString()};
        try {
            result = share->files.write(share->scope, path, contents);
            // The maker, and the document it holds, go once the file is written.
            contents = FileBytes();
        } catch (const std::bad_alloc&) {  // an exception here would end the whole program
        }
        // Queued before the count drops, so the destructor cannot unhook the host between this
        // save finishing and its answer being posted.
        answer<HostDone>(*share, guard, std::move(done), std::move(result));
        const std::lock_guard lock(share->mutex);
        --share->savesUnderWay;
        // Wakes the destructor's wait_for so it rechecks the count.
        share->savesChanged.notify_all();
    });
}

void QtHostOperations::appVersion(QObject* receiver, HostCallback<QString> done)
{
    // Even this value, known at once, reaches done later through the event loop, never inside this
    // call.
    answer<QString>(*share_, QPointer<QObject>(receiver), std::move(done), identity_.version);
}

void QtHostOperations::takeLaunchFile(QObject* receiver, HostCallback<std::optional<QString>> done)
{
    // exchange empties launchFile_, so only the first call gets the path and any later call
    // answers nullopt.
    const std::optional<QString> path = std::exchange(launchFile_, std::nullopt);
    if (!path)
        answer<std::optional<QString>>(*share_, QPointer<QObject>(receiver), std::move(done), std::nullopt);
    else
        grantAndAnswer(share_, QPointer<QObject>(receiver), std::move(done), *path);
}

void QtHostOperations::openExternalLink(const QString& address)
{
    // An address the policy refuses, or one QUrl cannot parse, is dropped silently; there is no
    // callback to report it.
    if (!isOpenableExternalLink(address))
        return;
    const QUrl url(address);
    if (url.isValid())
        links_->open(url);
}

}  // namespace vlt
