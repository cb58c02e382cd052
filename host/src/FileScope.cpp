#include "FileScope.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>

#include "HostFailureText.h"

namespace vlt {

namespace {

// The resolved absolute form of an existing path, or nothing (errno set) if it cannot be resolved.
std::optional<QByteArray> canonicalNativePath(const QByteArray& nativePath)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(nativePath.constData(), nullptr),
                                                               &std::free);
    if (!resolved)
        return std::nullopt;
    return QByteArray(resolved.get());
}

std::optional<QString> canonicalPath(const QByteArray& nativePath)
{
    const auto resolved = canonicalNativePath(nativePath);
    if (!resolved)
        return std::nullopt;
    return QFile::decodeName(*resolved);
}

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

// Where a chosen file really lives: the file itself resolved, or for a name that does not
// exist yet its resolved folder plus the name.
std::optional<QString> canonicalLocationOfChoice(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    if (somethingExistsAt(nativePath))
        return canonicalPath(nativePath);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    const QString folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
    const auto canonicalFolder = canonicalPath(QFile::encodeName(folder));
    if (!canonicalFolder)
        return std::nullopt;
    return *canonicalFolder + u'/' + path.mid(slash + 1);
}

// The folder and last name of a resolved absolute path; the root itself is "." in "/".
FileLocation locationOf(const QByteArray& canonical)
{
    const qsizetype slash = canonical.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), canonical};
    FileLocation location{slash == 0 ? QByteArrayLiteral("/") : canonical.left(slash), canonical.mid(slash + 1)};
    if (location.name.isEmpty())
        location.name = QByteArrayLiteral(".");
    return location;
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
    if (somethingExistsAt(nativePath)) {
        const auto canonical = canonicalNativePath(nativePath);
        if (!canonical)
            return checking ? refused() : failed(errno);
        if (!granted(QFile::decodeName(*canonical)))
            return refused();
        return locationOf(*canonical);
    }
    if (!granted(requestedPath))
        return refused();
    // A new file goes into its folder as that folder resolves now. The grant recorded where the
    // folder led when the user chose the name; a folder turned into a link elsewhere since is refused.
    const FileLocation asRequested = locationOf(QFile::encodeName(FileScope::comparableForm(requestedPath)));
    const auto folder = canonicalNativePath(asRequested.folder);
    if (!folder)
        return failed(errno);
    FileLocation location{*folder, asRequested.name};
    const QByteArray joined = location.folder.endsWith('/') ? location.folder + location.name
                                                            : location.folder + '/' + location.name;
    if (!granted(QFile::decodeName(joined)))
        return refused();
    return location;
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
    const std::optional<QString> canonical = canonicalLocationOfChoice(path);
    const std::lock_guard lock(mutex_);
    granted_.insert(asChosen);
    if (canonical)
        granted_.insert(comparableForm(*canonical));
}

bool FileScope::permits(const QString& requestedPath) const
{
    if (!isUsablePath(requestedPath))
        return false;
    QString checked = requestedPath;
    const QByteArray nativePath = QFile::encodeName(requestedPath);
    if (somethingExistsAt(nativePath)) {
        const auto canonical = canonicalPath(nativePath);
        if (!canonical)
            return false;
        checked = *canonical;
    }
    return isGranted(checked);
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
