#pragma once

#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QWidget>
#include <chrono>
#include <memory>

#include "AppIdentity.h"
#include "ExternalLinkOpener.h"
#include "FileDialogPresenter.h"
#include "HostFileAccess.h"
#include "HostOperations.h"

namespace vlt {

// The real host: file dialogs, file access limited to the files the user chose, the
// application's version and web links. Files are read and written on worker threads, which
// finish the futures the calls returned; a future still open when the host goes ends without a
// value. Nothing waits for a worker stuck on the disk: the host can always be destroyed, and the
// process can always end.
class QtHostOperations : public QObject, public HostOperations {
    Q_OBJECT
public:
    // With the platform's file dialogs, the desktop's link handler and the real file system,
    // where `keeper` keeps the old content of a file rewritten in place.
    QtHostOperations(const AppIdentity& identity, std::shared_ptr<const OldContentKeeper> keeper,
                     QObject* parent = nullptr);
    QtHostOperations(const AppIdentity& identity, std::unique_ptr<FileDialogPresenter> dialogs,
                     std::unique_ptr<ExternalLinkOpener> links, HostFileAccess files, QObject* parent = nullptr);
    // Gives a save still under way up to `SAVE_GRACE` to finish, so that quitting right after
    // saving keeps the file; reads and longer saves are abandoned, their answers dropped.
    ~QtHostOperations() override;

    static constexpr std::chrono::milliseconds SAVE_GRACE{2000};

    // The window the dialogs are modal over.
    void setDialogParent(QWidget* window) { dialogParent_ = window; }
    // The file the user named when starting the program, for `takeLaunchFile`.
    void setLaunchFile(const QString& path) { launchFile_ = path; }

    HostFuture<std::optional<QString>> openFileDialog(const FileDialogOptions& options) override;
    HostFuture<std::optional<QString>> saveFileDialog(const FileDialogOptions& options) override;
    HostFuture<Utf8Text> readFileText(const QString& path) override;
    HostFuture<HostDone> writeFileText(const QString& path, FileBytes contents) override;
    HostFuture<QString> appVersion() override;
    HostFuture<std::optional<QString>> takeLaunchFile() override;
    void openExternalLink(const QString& address) override;

private:
    // Shared, so that the dialog's answer and the pool's tasks, which must be copyable, can hold it.
    template <typename T>
    using HostPromise = std::shared_ptr<QPromise<HostResult<T>>>;

    template <typename T>
    static HostPromise<T> startPromise();

    HostFuture<std::optional<QString>> showFileDialog(FileDialogKind kind, const FileDialogOptions& options);

    struct WorkerShare;

    // Grants a file the user chose on a worker, then answers with its path.
    static void grantAndAnswer(std::shared_ptr<WorkerShare> share, HostPromise<std::optional<QString>> promise,
                               const QString& path);

    // Finishes `promise` with `result`, from any thread; once the host is gone it finishes it
    // cancelled instead.
    template <typename T>
    static void answer(WorkerShare& share, QPromise<HostResult<T>>& promise, HostResult<T> result);

    AppIdentity identity_;
    std::unique_ptr<FileDialogPresenter> dialogs_;
    std::unique_ptr<ExternalLinkOpener> links_;
    QPointer<QWidget> dialogParent_;
    std::optional<QString> launchFile_;   // until taken
    std::shared_ptr<WorkerShare> share_;  // also held by every worker still running
};

}  // namespace vlt
