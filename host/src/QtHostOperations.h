#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>
#include <memory>

#include "AppIdentity.h"
#include "ExternalLinkOpener.h"
#include "FileDialogPresenter.h"
#include "FileScope.h"
#include "HostOperations.h"

namespace vlt {

// The real host: file dialogs, file access limited to the files the user chose, the
// application's version and web links. Files are read and written on worker threads; every
// answer is delivered on the UI thread through the event loop, exactly once, and dropped if
// its receiver is gone by then.
class QtHostOperations : public QObject, public HostOperations {
    Q_OBJECT
public:
    // With the platform's file dialogs and the desktop's link handler.
    explicit QtHostOperations(const AppIdentity& identity, QObject* parent = nullptr);
    QtHostOperations(const AppIdentity& identity, std::unique_ptr<FileDialogPresenter> dialogs,
                     std::unique_ptr<ExternalLinkOpener> links, QObject* parent = nullptr);
    // Waits for file work still under way; answers not yet delivered are dropped.
    ~QtHostOperations() override;

    // The window the dialogs are modal over.
    void setDialogParent(QWidget* window) { dialogParent_ = window; }

    void openFileDialog(const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done) override;
    void saveFileDialog(const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done) override;
    void readFileText(const QString& path, QObject* receiver, HostCallback<QString> done) override;
    void writeFileText(const QString& path, const QByteArray& contents, QObject* receiver,
                       HostCallback<HostDone> done) override;
    void appVersion(QObject* receiver, HostCallback<QString> done) override;
    void openExternalLink(const QString& address) override;

private:
    void showFileDialog(FileDialogKind kind, const FileDialogOptions& options, QObject* receiver,
                        HostCallback<std::optional<QString>> done);

    // Queues `result` for delivery on the UI thread; callable from any thread.
    template <typename T>
    void answer(const QPointer<QObject>& receiver, HostCallback<T> done, HostResult<T> result);

    AppIdentity identity_;
    std::unique_ptr<FileDialogPresenter> dialogs_;
    std::unique_ptr<ExternalLinkOpener> links_;
    QPointer<QWidget> dialogParent_;
    FileScope scope_;
    QThreadPool workers_;  // last, so that no work outlives what it uses
};

}  // namespace vlt
