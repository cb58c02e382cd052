#pragma once

#include <QObject>
#include <QPointer>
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
// application's version and web links. Files are read and written on worker threads; every
// answer is delivered on the UI thread through the event loop, exactly once, and dropped if
// its receiver (or the host) is gone by then. Nothing waits for a worker stuck on the disk:
// the host can always be destroyed, and the process can always end.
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

    void openFileDialog(const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done) override;
    void saveFileDialog(const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done) override;
    void readFileText(const QString& path, QObject* receiver, HostCallback<Utf8Text> done) override;
    void writeFileText(const QString& path, FileBytes contents, QObject* receiver,
                       HostCallback<HostDone> done) override;
    void appVersion(QObject* receiver, HostCallback<QString> done) override;
    void takeLaunchFile(QObject* receiver, HostCallback<std::optional<QString>> done) override;
    void openExternalLink(const QString& address) override;

private:
    void showFileDialog(FileDialogKind kind, const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done);

    struct WorkerShare;

    // Runs `work` on the pool nobody waits for (startUnjoined).
    static void startWorker(std::function<void()> work);
    // Grants a file the user chose, then answers with its path.
    static void grantAndAnswer(std::shared_ptr<WorkerShare> share, const QPointer<QObject>& receiver,
                               HostCallback<std::optional<QString>> done, const QString& path);

    // Queues `result` for delivery on the UI thread; callable from any thread, and a no-op
    // once the host is gone.
    template <typename T>
    static void answer(WorkerShare& share, const QPointer<QObject>& receiver, HostCallback<T> done,
                       HostResult<T> result);

    AppIdentity identity_;
    std::unique_ptr<FileDialogPresenter> dialogs_;
    std::unique_ptr<ExternalLinkOpener> links_;
    QPointer<QWidget> dialogParent_;
    std::optional<QString> launchFile_;   // until taken
    std::shared_ptr<WorkerShare> share_;  // also held by every worker still running
};

}  // namespace vlt
