#include "QtHostOperations.h"

#include <QMetaObject>
#include <QUrl>

#include "AtomicFileWriter.h"
#include "DesktopLinkOpener.h"
#include "ExternalLinkPolicy.h"
#include "HostFailureText.h"
#include "NativeFileDialogPresenter.h"
#include "TextFileReader.h"

namespace vlt {

QtHostOperations::QtHostOperations(const AppIdentity& identity, QObject* parent)
    : QtHostOperations(identity, std::make_unique<NativeFileDialogPresenter>(),
                       std::make_unique<DesktopLinkOpener>(), parent)
{
}

QtHostOperations::QtHostOperations(const AppIdentity& identity, std::unique_ptr<FileDialogPresenter> dialogs,
                                   std::unique_ptr<ExternalLinkOpener> links, QObject* parent)
    : QObject(parent), identity_(identity), dialogs_(std::move(dialogs)), links_(std::move(links))
{
}

QtHostOperations::~QtHostOperations()
{
    workers_.waitForDone();
}

template <typename T>
void QtHostOperations::answer(const QPointer<QObject>& receiver, HostCallback<T> done, HostResult<T> result)
{
    // Delivered through this object, which lives on the UI thread; the receiver is only
    // looked at there, where it can be destroyed.
    QMetaObject::invokeMethod(
        this,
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
    const QPointer<QtHostOperations> self(this);
    dialogs_->present(
        FileDialogRequest::fromOptions(kind, options, dialogParent_),
        [self, guard, done = std::move(done)](std::optional<QString> chosen) mutable {
            if (!self)
                return;
            if (!chosen || chosen->isEmpty()) {
                self->answer<std::optional<QString>>(guard, std::move(done), std::optional<QString>());
                return;
            }
            // Granting resolves the path on disk, so it runs on a worker; the answer is
            // queued only once the grant is in place.
            QtHostOperations* host = self.data();
            host->workers_.start([host, guard, done = std::move(done), path = *chosen]() mutable {
                host->scope_.grantChosenFile(path);
                host->answer<std::optional<QString>>(guard, std::move(done), std::optional<QString>(path));
            });
        });
}

void QtHostOperations::readFileText(const QString& path, QObject* receiver, HostCallback<QString> done)
{
    const QPointer<QObject> guard(receiver);
    workers_.start([this, guard, done = std::move(done), path]() mutable {
        HostResult<QString> result = readTextFile(scope_, path);
        answer<QString>(guard, std::move(done), std::move(result));
    });
}

void QtHostOperations::writeFileText(const QString& path, const QByteArray& contents, QObject* receiver,
                                     HostCallback<HostDone> done)
{
    const QPointer<QObject> guard(receiver);
    workers_.start([this, guard, done = std::move(done), path, contents]() mutable {
        HostResult<HostDone> result = writeFileSafely(scope_, path, contents);
        answer<HostDone>(guard, std::move(done), std::move(result));
    });
}

void QtHostOperations::appVersion(QObject* receiver, HostCallback<QString> done)
{
    answer<QString>(QPointer<QObject>(receiver), std::move(done), identity_.version.toString());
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
