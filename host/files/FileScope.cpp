#include "FileScope.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

#include "HostFailureText.h"
#include "TrustedPathResolution.h"

namespace vlt {

namespace {

bool somethingExistsAt(const QByteArray& nativePath)
{
    struct stat info {};
    return lstat(nativePath.constData(), &info) == 0;
}

// A path with a NUL inside would be cut short by the system: it can name no granted file.
bool isUsablePath(const QString& path)
{
    return !path.isEmpty() && !path.contains(QChar(u'\0'));
}

QSet<QString> comparableForms(const QStringList& paths)
{
    QSet<QString> forms;
    for (const QString& path : paths)
        forms.insert(FileScope::comparableForm(path));
    return forms;
}

// locate() with the grant check left to `granted`, which is given the form to compare. Without
// a check (`checking` false) a path that cannot be resolved fails with the system's reason.
template <typename Granted>
HostResult<FileLocation> findLocation(const QString& requestedPath, bool checking, const Granted& granted)
{
    const auto refused = [&requestedPath] { return HostFailure{scopeRefusalText(requestedPath)}; };
    const auto failed = [&requestedPath](int error) {
        return HostFailure{pathFailureText(requestedPath, osErrorReason(error))};
    };
    if (!isUsablePath(requestedPath))
        return refused();
    const QByteArray nativePath = QFile::encodeName(requestedPath);
    auto resolved = resolveTrustedPath(nativePath);
    if (const int* error = std::get_if<int>(&resolved)) {
        if (!checking)
            return failed(*error);
        if (!granted(requestedPath))
            return refused();
        // A granted name that exists but leads nowhere (a link left dangling or going round in
        // circles) is refused as before; a link the user must not follow, or a folder that
        // cannot be searched, fails with the system's reason, as with any other program.
        if (*error != EACCES && somethingExistsAt(nativePath))
            return refused();
        return failed(*error);
    }
    FileLocation& location = std::get<FileLocation>(resolved);
    // What is checked is where the path leads now: a name or folder turned into a link
    // elsewhere since the grant leads outside it.
    if (!granted(QFile::decodeName(location.path())))
        return refused();
    return std::move(location);
}

}  // namespace

FileScope::FileScope(const QStringList& allowedPaths, const QStringList& forbiddenPaths)
    : allowed_(comparableForms(allowedPaths)), forbidden_(comparableForms(forbiddenPaths))
{
}

QString FileScope::comparableForm(const QString& path)
{
    QStringList kept;
    for (const QString& component : path.split(u'/', Qt::SkipEmptyParts)) {
        if (component != u".")
            kept.append(component);
    }
    const QString joined = kept.join(u'/');
    return path.startsWith(u'/') ? u'/' + joined : joined;
}

void FileScope::grantChosenFile(const QString& path)
{
    if (!isUsablePath(path))
        return;
    const QString asChosen = comparableForm(path);
    const auto resolved = resolveTrustedPath(QFile::encodeName(path));
    const std::lock_guard lock(mutex_);
    granted_.insert(asChosen);
    if (const auto* location = std::get_if<FileLocation>(&resolved))
        granted_.insert(comparableForm(QFile::decodeName(location->path())));
}

bool FileScope::permits(const QString& requestedPath) const
{
    if (!isUsablePath(requestedPath))
        return false;
    const QByteArray nativePath = QFile::encodeName(requestedPath);
    const auto resolved = resolveTrustedPath(nativePath);
    if (const auto* location = std::get_if<FileLocation>(&resolved))
        return isGranted(QFile::decodeName(location->path()));
    return !somethingExistsAt(nativePath) && isGranted(requestedPath);
}

HostResult<FileLocation> FileScope::locate(const QString& requestedPath) const
{
    return findLocation(requestedPath, true, [this](const QString& path) { return isGranted(path); });
}

HostResult<FileLocation> FileScope::locateWithoutCheck(const QString& path)
{
    return findLocation(path, false, [](const QString&) { return true; });
}

bool FileScope::isGranted(const QString& path) const
{
    const QString form = comparableForm(path);
    const std::lock_guard lock(mutex_);
    if (forbidden_.contains(form))
        return false;
    return granted_.contains(form) || allowed_.contains(form);
}

}  // namespace vlt
