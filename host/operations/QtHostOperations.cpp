#include "QtHostOperations.h"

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

    const HostFileAccess files;
    FileScope scope;

    std::mutex mutex;
    std::condition_variable savesChanged;
    QtHostOperations* host = nullptr;  // null once the host is being destroyed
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
    share_->host = this;
}

QtHostOperations::~QtHostOperations()
{
    // Answers stop at once; a save under way still gets its grace to reach the disk.
    std::unique_lock lock(share_->mutex);
    share_->host = nullptr;
    share_->savesChanged.wait_for(lock, SAVE_GRACE, [this] { return share_->savesUnderWay == 0; });
}

template <typename T>
QtHostOperations::HostPromise<T> QtHostOperations::startPromise()
{
    auto promise = std::make_shared<QPromise<HostResult<T>>>();
    promise->start();
    return promise;
}

template <typename T>
void QtHostOperations::answer(WorkerShare& share, QPromise<HostResult<T>>& promise, HostResult<T> result)
{
    // Under the lock, so the host cannot go between the look and the answer.
    const std::lock_guard lock(share.mutex);
    if (share.host)
        promise.addResult(std::move(result));
    else
        promise.future().cancel();
    promise.finish();
}

HostFuture<std::optional<QString>> QtHostOperations::openFileDialog(const FileDialogOptions& options)
{
    return showFileDialog(FileDialogKind::Open, options);
}

HostFuture<std::optional<QString>> QtHostOperations::saveFileDialog(const FileDialogOptions& options)
{
    return showFileDialog(FileDialogKind::Save, options);
}

HostFuture<std::optional<QString>> QtHostOperations::showFileDialog(FileDialogKind kind,
                                                                    const FileDialogOptions& options)
{
    auto promise = startPromise<std::optional<QString>>();
    HostFuture<std::optional<QString>> future = promise->future();
    dialogs_->present(FileDialogRequest::fromOptions(kind, options, dialogParent_),
                      [share = std::weak_ptr<WorkerShare>(share_), promise](std::optional<QString> chosen) {
                          const std::shared_ptr<WorkerShare> held = share.lock();
                          if (!held)
                              return;  // the promise goes with this answer, cancelled
                          if (!chosen || chosen->isEmpty())
                              return answer<std::optional<QString>>(*held, *promise, std::optional<QString>());
                          grantAndAnswer(held, promise, *chosen);
                      });
    return future;
}

void QtHostOperations::grantAndAnswer(std::shared_ptr<WorkerShare> share, HostPromise<std::optional<QString>> promise,
                                      const QString& path)
{
    // Granting resolves the path on disk, so it runs on a worker; the answer comes only once
    // the grant is in place.
    startUnjoined([share = std::move(share), promise = std::move(promise), path] {
        share->scope.grantChosenFile(path);
        answer<std::optional<QString>>(*share, *promise, std::optional<QString>(path));
    });
}

HostFuture<Utf8Text> QtHostOperations::readFileText(const QString& path)
{
    auto promise = startPromise<Utf8Text>();
    HostFuture<Utf8Text> future = promise->future();
    startUnjoined([share = share_, promise, path] {
        if (promise->isCanceled()) {  // no longer wanted: the disk is spared
            promise->finish();
            return;
        }
        HostResult<Utf8Text> result = share->files.read(share->scope, path);
        answer<Utf8Text>(*share, *promise, std::move(result));
    });
    return future;
}

HostFuture<HostDone> QtHostOperations::writeFileText(const QString& path, FileBytes contents)
{
    {
        const std::lock_guard lock(share_->mutex);
        ++share_->savesUnderWay;
    }
    auto promise = startPromise<HostDone>();
    HostFuture<HostDone> future = promise->future();
    // Shared only to keep the task copyable; the worker alone uses it.
    auto maker = std::make_shared<FileBytes>(std::move(contents));
    startUnjoined([share = share_, promise, path, maker] {
        HostResult<HostDone> result = HostFailure{OUT_OF_MEMORY_REASON.toString()};
        try {
            result = share->files.write(share->scope, path, *maker);
            // The maker, and the document it holds, go once the file is written.
            *maker = FileBytes();
        } catch (const std::bad_alloc&) {  // an exception here would end the whole program
        }
        answer<HostDone>(*share, *promise, std::move(result));
        const std::lock_guard lock(share->mutex);
        --share->savesUnderWay;
        share->savesChanged.notify_all();
    });
    return future;
}

HostFuture<QString> QtHostOperations::appVersion()
{
    auto promise = startPromise<QString>();
    answer<QString>(*share_, *promise, identity_.version);
    return promise->future();
}

HostFuture<std::optional<QString>> QtHostOperations::takeLaunchFile()
{
    auto promise = startPromise<std::optional<QString>>();
    HostFuture<std::optional<QString>> future = promise->future();
    const std::optional<QString> path = std::exchange(launchFile_, std::nullopt);
    if (!path)
        answer<std::optional<QString>>(*share_, *promise, std::nullopt);
    else
        grantAndAnswer(share_, promise, *path);
    return future;
}

void QtHostOperations::openExternalLink(const QString& address)
{
    if (!isOpenableExternalLink(address))
        return;
    const QUrl url(address);
    if (url.isValid())
        links_->open(url);
}

}  // namespace vlt
