#include "QtHostOperations.h"

#include <QTimer>

namespace vlt {

namespace {

template <typename T>
void answerLater(QObject* receiver, HostCallback<T> done, HostResult<T> result)
{
    QTimer::singleShot(0, receiver, [done = std::move(done), result = std::move(result)]() mutable {
        done(std::move(result));
    });
}

const QString kNotYet = QStringLiteral("not implemented");

}  // namespace

QtHostOperations::QtHostOperations(const AppIdentity& identity, QObject* parent)
    : QObject(parent), identity_(identity)
{
}

void QtHostOperations::openFileDialog(const FileDialogOptions&, QObject* receiver,
                                      HostCallback<std::optional<QString>> done)
{
    answerLater<std::optional<QString>>(receiver, std::move(done), HostFailure{kNotYet});
}

void QtHostOperations::saveFileDialog(const FileDialogOptions&, QObject* receiver,
                                      HostCallback<std::optional<QString>> done)
{
    answerLater<std::optional<QString>>(receiver, std::move(done), HostFailure{kNotYet});
}

void QtHostOperations::readFileText(const QString&, QObject* receiver, HostCallback<QString> done)
{
    answerLater<QString>(receiver, std::move(done), HostFailure{kNotYet});
}

void QtHostOperations::writeFileText(const QString&, const QByteArray&, QObject* receiver,
                                     HostCallback<HostDone> done)
{
    answerLater<HostDone>(receiver, std::move(done), HostFailure{kNotYet});
}

void QtHostOperations::appVersion(QObject* receiver, HostCallback<QString> done)
{
    answerLater<QString>(receiver, std::move(done), identity_.version.toString());
}

void QtHostOperations::openExternalLink(const QString&) {}

}  // namespace vlt
