/*
 * Walks a path one name at a time from the root, keeping a stack of names still to take and the
 * open folder reached so far with its resolved names. Each name is opened with O_PATH and
 * O_NOFOLLOW and checked with fstat: a folder becomes the current folder, and a link owned by this
 * user or root has its target's names pushed onto the stack. A ".." drops a name and reopens that
 * folder from the root.
 */
#include "TrustedPathResolution.h"

#include <QList>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "LinkFreeFolder.h"

namespace vlt {

namespace {

// As many links on one path as the system itself follows.
constexpr int MOST_LINKS = 40;

struct Name {
    QByteArray text;
    bool fromLink;  // a link's target named it, rather than the path itself
};

// Queues the names of `path` so that its first name is taken next.
void queueNames(QList<Name>& pending, const QByteArray& path, bool fromLink)
{
    // Pushed in reverse, so for "a/b" the list gets b then a and takeLast yields a; empty names
    // from doubled or trailing slashes and "." are dropped.
    const QList<QByteArray> names = path.split('/');
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!it->isEmpty() && *it != ".")
            pending.append({*it, fromLink});
    }
}

QByteArray joined(const QList<QByteArray>& names)
{
    QByteArray path;
    for (const QByteArray& name : names)
        path += '/' + name;
    // No names means the root, so an empty list joins to "/".
    return path.isEmpty() ? QByteArrayLiteral("/") : path;
}

bool isTrustedLinkOwner(uid_t owner)
{
    return owner == geteuid() || owner == 0;
}

std::variant<QByteArray, int> linkTarget(int linkFd, off_t claimedSize)
{
    // One byte beyond the expected length shows a target that grew, since a result filling the
    // whole buffer may be cut; with an empty name, readlinkat reads the link the O_PATH descriptor
    // stands for.
    QByteArray target(qsizetype(claimedSize > 0 ? claimedSize : PATH_MAX) + 1, Qt::Uninitialized);
    const ssize_t length = readlinkat(linkFd, "", target.data(), size_t(target.size()));
    if (length < 0)
        return errno;
    if (length >= target.size())  // grew since it was looked at
        return ENAMETOOLONG;
    target.truncate(length);
    // An empty target leads nowhere.
    if (target.isEmpty())
        return ENOENT;
    return target;
}

std::variant<FileDescriptor, int> openFolder(const QList<QByteArray>& names)
{
    return openFolderWithoutLinks(joined(names));
}

}  // namespace

std::variant<FileLocation, int> resolveTrustedPath(const QByteArray& path)
{
    if (path.isEmpty())
        return ENOENT;
    QList<Name> pending;
    queueNames(pending, path, false);
    if (!path.startsWith('/')) {
        const std::unique_ptr<char, decltype(&std::free)> workingFolder(getcwd(nullptr, 0), &std::free);
        if (!workingFolder)
            return errno;
        // Queued after the path's own names, so the working folder's names are taken first and the
        // relative path continues from them.
        queueNames(pending, QByteArray(workingFolder.get()), false);
    }

    QList<QByteArray> folderNames;  // of the folder reached so far, from the root
    auto opened = openFolder(folderNames);
    if (const int* error = std::get_if<int>(&opened))
        return *error;
    FileDescriptor folder = std::move(std::get<FileDescriptor>(opened));
    int linksFollowed = 0;

    while (!pending.isEmpty()) {
        const Name name = pending.takeLast();
        const bool last = pending.isEmpty();
        if (name.text == "..") {
            // A ".." at the root stays at the root.
            if (folderNames.isEmpty())
                continue;
            folderNames.removeLast();
            // The parent is opened afresh from the root by its resolved names, so no link is
            // crossed on the way back.
            auto parent = openFolder(folderNames);
            if (const int* error = std::get_if<int>(&parent))
                return *error;
            folder = std::move(std::get<FileDescriptor>(parent));
            continue;
        }
        FileDescriptor entry(::openat(folder.get(), name.text.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!entry.isOpen()) {
            // A free last name is a new file, unless a link named it.
            if (errno == ENOENT && last && !name.fromLink)
                return FileLocation{std::move(folder), joined(folderNames), name.text};
            return errno;
        }
        struct stat info {};
        if (fstat(entry.get(), &info) != 0)
            return errno;
        if (S_ISLNK(info.st_mode)) {
            if (!isTrustedLinkOwner(info.st_uid))
                return EACCES;
            if (++linksFollowed > MOST_LINKS)
                return ELOOP;
            auto target = linkTarget(entry.get(), info.st_size);
            if (const int* error = std::get_if<int>(&target))
                return *error;
            const QByteArray& targetPath = std::get<QByteArray>(target);
            queueNames(pending, targetPath, true);
            // A relative target continues from the folder holding the link; an absolute one starts
            // again at the root.
            if (targetPath.startsWith('/')) {
                folderNames.clear();
                auto root = openFolder(folderNames);
                if (const int* error = std::get_if<int>(&root))
                    return *error;
                folder = std::move(std::get<FileDescriptor>(root));
            }
            continue;
        }
        // The last name may be any kind of entry; only the names before it must be folders.
        if (last)
            return FileLocation{std::move(folder), joined(folderNames), name.text};
        if (!S_ISDIR(info.st_mode))
            return ENOTDIR;
        folderNames.append(name.text);
        folder = std::move(entry);
    }

    // The path ends at a folder reached by "..", or at the root.
    if (folderNames.isEmpty())
        return FileLocation{std::move(folder), QByteArrayLiteral("/"), QByteArrayLiteral(".")};
    // A path such as "/a/b/.." ends with folderNames ["a"], giving folder "/" and name "a".
    const QByteArray lastName = folderNames.takeLast();
    auto parent = openFolder(folderNames);
    if (const int* error = std::get_if<int>(&parent))
        return *error;
    return FileLocation{std::move(std::get<FileDescriptor>(parent)), joined(folderNames), lastName};
}

}  // namespace vlt
