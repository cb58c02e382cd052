#include "FileScope.h"

#include <QFile>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace vlt {

namespace {

// The resolved absolute form of an existing path, or nothing if it cannot be resolved.
std::optional<QString> canonicalPath(const QByteArray& nativePath)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(nativePath.constData(), nullptr),
                                                               &std::free);
    if (!resolved)
        return std::nullopt;
    return QFile::decodeName(resolved.get());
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
    const QString form = comparableForm(checked);
    const std::lock_guard lock(mutex_);
    if (forbidden_.contains(form))
        return false;
    return granted_.contains(form) || allowed_.contains(form);
}

}  // namespace vlt
