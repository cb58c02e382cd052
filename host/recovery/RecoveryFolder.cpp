/*
 * Opens the recovery folder by walking from the root one folder descriptor at a time, then does
 * every later operation relative to that one descriptor with the *at calls. During the walk,
 * missing folders are made with mode 0700, and a link among the data folder's parents is followed
 * only when its owner is the user or root. The data folder and the recovery folder themselves are
 * opened without following links. Lock files are made under a ".new" name and locked before they
 * take their real name. Writes go through a temporary file that is flushed and then renamed over
 * the target. Reads check what bears the name before opening it, and check the opened descriptor
 * again.
 */
#include "RecoveryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileWriting.h"
#include "HostFailureText.h"
#include "LockedTemporaryFile.h"
#include "RegularFileContent.h"
#include "TrustedPathResolution.h"

namespace vlt {

namespace {

// mkdirat narrows this mode by the umask, which is why open compares the recovery folder's
// permission bits against it and sets them again.
constexpr mode_t PRIVATE_FOLDER = 0700;
constexpr mode_t PRIVATE_FILE = PRIVATE_FILE_MODE;
// moveAside tries "<name>.damaged" first, then "<name>.damaged-2", up to "<name>.damaged-100".
constexpr int ASIDE_ATTEMPTS = 100;
// readStart reads at most this much at a time before it asks `enough` again. A header that fits in
// the first 64 KiB costs one read.
constexpr qsizetype START_PIECE = qsizetype(64) << 10;

// A folder that is only walked through needs search permission, not read permission.
#ifdef O_PATH
constexpr int WALK_FLAGS = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int WALK_FLAGS = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// The folder `name` inside `parentFd`, made when it is missing. A symbolic link there is refused
// rather than followed.
std::variant<FileDescriptor, int> openOrMakeFolder(int parentFd, const QByteArray& name, int flags)
{
    // O_NOFOLLOW makes a link in the last component fail to open, or, with O_PATH, open as the
    // link itself, instead of leading elsewhere.
    const int openFlags = flags | O_NOFOLLOW;
    int fd = ::openat(parentFd, name.constData(), openFlags);
    // EEXIST is accepted because the folder may be made by someone else between the first openat
    // and mkdirat; the second openat then opens whatever is there.
    if (fd < 0 && errno == ENOENT) {
        if (::mkdirat(parentFd, name.constData(), PRIVATE_FOLDER) != 0 && errno != EEXIST)
            return errno;
        fd = ::openat(parentFd, name.constData(), openFlags);
    }
    if (fd < 0)
        return errno;
    // Wrapped at once, so every return below closes the descriptor.
    FileDescriptor folder(fd);
    struct stat info {};
    if (fstat(folder.get(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))  // a link opened as itself
        return ENOTDIR;
    return folder;
}

// The folder the link at `path` leads to, reached through links of the user's own and root's only.
std::variant<FileDescriptor, int> followTrustedLink(const QByteArray& path)
{
    auto resolved = resolveTrustedPath(path);
    if (const int* error = std::get_if<int>(&resolved))
        return *error;
    const FileLocation& location = std::get<FileLocation>(resolved);
    // Only the final entry of the resolved location is opened here. O_NOFOLLOW means no further
    // link is followed past what the resolution returned.
    FileDescriptor folder(::openat(location.folder.get(), location.name.constData(), WALK_FLAGS | O_NOFOLLOW));
    if (!folder.isOpen())
        return errno;
    return folder;
}

// Why `name` inside `parentFd`, shown as `path`, could not be opened as a folder.
QString folderRefusal(int parentFd, const QByteArray& name, const QString& path, int error)
{
    struct stat info {};
    // Looked at without following, so that a link is reported as a link and not described by its
    // target. When even this fails, the error from the opening is reported.
    if (fstatat(parentFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode))
            return path + QStringLiteral(" is a symbolic link");
        if (!S_ISDIR(info.st_mode))
            return path + QStringLiteral(" is not a folder");
    }
    return path + QStringLiteral(": ") + osErrorReason(error);
}

// Gives `from` the name `to`, unless something bears that name already.
int renameWithoutReplacing(int folderFd, const char* from, const char* to)
{
#ifdef RENAME_NOREPLACE
    // EINVAL or ENOSYS means the kernel or filesystem lacks the flag, and the link fallback below
    // is used. Any other error, EEXIST included, is final.
    if (::renameat2(folderFd, from, folderFd, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // Where the system offers no such rename: a second name, made only where there is none.
    if (::linkat(folderFd, from, folderFd, to, 0) != 0)
        return errno;
    ::unlinkat(folderFd, from, 0);
    return 0;
}

}  // namespace

std::variant<RecoveryFolder, QString> RecoveryFolder::open(const QString& dataFolder)
{
    if (dataFolder.isEmpty())
        return QStringLiteral("there is no folder for the program's data");
    // A relative path is made absolute against the current directory and cleaned, so "data/../x"
    // becomes "<cwd>/x" before it is split.
    const QString absolute = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    QList<QByteArray> components = QFile::encodeName(absolute).split('/');
    // Splitting "/home/u/x" on '/' gives an empty first part; with the empty parts removed, this
    // leaves "home", "u", "x".
    components.removeAll(QByteArray());
    if (components.isEmpty())
        return QStringLiteral("the program's data folder cannot be the root folder");
    // The last component is the data folder itself. It is opened below without any link allowance;
    // only the components before it get the link check.
    const QByteArray ownFolder = components.takeLast();

    FileDescriptor current(::open("/", WALK_FLAGS));
    if (!current.isOpen())
        return QStringLiteral("/: ") + osErrorReason(errno);
    QString walked;
    QByteArray walkedBytes;
    for (const QByteArray& component : components) {
        // walked (for messages) and walkedBytes (for resolution) grow in step. Each ends with the
        // current component, which is the path that followTrustedLink resolves.
        walked += u'/' + QFile::decodeName(component);
        walkedBytes += '/' + component;
        // A link on the way is the user's own or root's, as a save's path follows them; another
        // user's may have been planted to lead the copies elsewhere.
        struct stat named {};
        // When fstatat fails (for example, the component is missing), the step falls through to
        // openOrMakeFolder, which makes it.
        if (fstatat(current.get(), component.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(named.st_mode)) {
            if (named.st_uid != geteuid() && named.st_uid != 0)
                return walked + QStringLiteral(" is a symbolic link of another user");
            // The whole path walked so far is resolved anew, not the component relative to
            // `current`, and the walk continues from whatever descriptor the resolution gives.
            auto next = followTrustedLink(walkedBytes);
            if (const int* error = std::get_if<int>(&next))
                return walked + QStringLiteral(": ") + osErrorReason(*error);
            current = std::move(std::get<FileDescriptor>(next));
            continue;
        }
        auto next = openOrMakeFolder(current.get(), component, WALK_FLAGS);
        if (const int* error = std::get_if<int>(&next))
            return folderRefusal(current.get(), component, walked, *error);
        current = std::move(std::get<FileDescriptor>(next));
    }

    const QString dataPath = walked + u'/' + QFile::decodeName(ownFolder);
    auto data = openOrMakeFolder(current.get(), ownFolder, WALK_FLAGS);
    if (const int* error = std::get_if<int>(&data))
        return folderRefusal(current.get(), ownFolder, dataPath, *error);

    const QString recoveryPath = dataPath + u'/' + QString::fromLatin1(NAME);
    const int dataFd = std::get<FileDescriptor>(data).get();
    // Opened with O_RDONLY instead of WALK_FLAGS. An O_PATH descriptor could not be listed or
    // flushed.
    auto recovery = openOrMakeFolder(dataFd, NAME.toByteArray(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (const int* error = std::get_if<int>(&recovery))
        return folderRefusal(dataFd, NAME.toByteArray(), recoveryPath, *error);
    FileDescriptor folder = std::move(std::get<FileDescriptor>(recovery));

    struct stat info {};
    if (fstat(folder.get(), &info) != 0)
        return recoveryPath + QStringLiteral(": ") + osErrorReason(errno);
    if (info.st_uid != geteuid())
        return recoveryPath + QStringLiteral(" belongs to another user");
    // Only the permission bits are compared. fchmod runs only when they differ, for example when
    // the umask narrowed the mode at mkdirat or the folder already existed with other bits.
    if ((info.st_mode & 07777) != PRIVATE_FOLDER && fchmod(folder.get(), PRIVATE_FOLDER) != 0)
        return recoveryPath + QStringLiteral(": ") + osErrorReason(errno);
    return RecoveryFolder(std::move(folder), recoveryPath);
}

QString RecoveryFolder::pathOf(QByteArrayView name) const
{
    return path_ + u'/' + QFile::decodeName(name.toByteArray());
}

QList<QByteArray> RecoveryFolder::names() const
{
    return namesInFolder(folder_.get());
}

bool RecoveryFolder::contains(const QByteArray& name) const
{
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW makes a link count as present even when its target is missing, so
    // moveAside treats any entry, links included, as a taken name.
    return fstatat(folder_.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<FileDescriptor> RecoveryFolder::createLocked(const QByteArray& name) const
{
    // Made and locked under a name of its own first, so that nobody finds it unlocked.
    const QByteArray fresh = name + NEW_LOCK_SUFFIX.toByteArray();
    // O_EXCL makes this fail when the ".new" name already exists, for example one left from an
    // earlier attempt, rather than reusing that file.
    FileDescriptor file(::openat(folder_.get(), fresh.constData(),
                                 O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, PRIVATE_FILE));
    if (!file.isOpen())
        return std::nullopt;
    // The lock is taken before the rename, so the file appears under `name` already locked. On
    // either failure the ".new" name is removed.
    const int error = flock(file.get(), LOCK_EX | LOCK_NB) != 0
                          ? errno
                          : renameWithoutReplacing(folder_.get(), fresh.constData(), name.constData());
    if (error != 0) {
        ::unlinkat(folder_.get(), fresh.constData(), 0);
        // Set back because unlinkat may have overwritten errno, and callers read errno to learn
        // why nothing was made.
        errno = error;
        return std::nullopt;
    }
    return file;
}

std::optional<FileDescriptor> RecoveryFolder::claimLock(const QByteArray& name) const
{
    // Only a plain file of this user's is a lock (or nothing yet).
    FileDescriptor file = lockUnheldFile(folder_.get(), name.constData(), O_RDWR | O_CREAT);
    if (!file.isOpen())
        return std::nullopt;
    return file;
}

int RecoveryFolder::write(const QByteArray& name, const QByteArray& temporaryName, QByteArrayView bytes) const
{
    return write(name, temporaryName, [bytes](int fd) { return writeAll(fd, bytes); });
}

int RecoveryFolder::write(const QByteArray& name, const QByteArray& temporaryName,
                          const std::function<int(int fd)>& fill) const
{
    // Whatever bears the temporary name (an earlier write cut short, or anything put there) is
    // not written through: the file is made anew.
    ::unlinkat(folder_.get(), temporaryName.constData(), 0);
    LockedTemporaryFile file(folder_.get());
    if (const int error = file.create(temporaryName, PRIVATE_FILE); error != 0)
        return error;
    // Set again after creation, so the file's mode does not rest on the umask.
    if (fchmod(file.fd(), PRIVATE_FILE) != 0)
        return errno;
    // An error from `fill` returns before replace, so `name` keeps whatever it held.
    if (const int error = fill(file.fd()); error != 0)
        return error;
    if (const int error = file.flush(); error != 0)
        return error;
    // The flush comes first, so the name only ever moves to bytes that are already on disk.
    return file.replace(name);
}

std::variant<RecoveryFolder::OwnFile, int, QString> RecoveryFolder::openOwnFile(const QByteArray& name,
                                                                                qint64 maxBytes) const
{
    // Looked at before it is opened: opening a device may do something, or wait.
    struct stat named {};
    // The system's error number, for example ENOENT for a missing name, is answered as an int, not
    // as a text.
    if (fstatat(folder_.get(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (S_ISLNK(named.st_mode))
        return QStringLiteral("it is a symbolic link");
    if (!S_ISREG(named.st_mode))
        return NOT_REGULAR_FILE_REASON.toString();
    if (named.st_uid != geteuid())
        return OTHER_OWNER_REASON.toString();
    // Never through a link, and never waiting on a pipe put in its place since.
    FileDescriptor file(
        ::openat(folder_.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) {
        if (errno == ELOOP)
            return QStringLiteral("it is a symbolic link");
        return errno;
    }
    // Checked again on the descriptor, because the name may have been given to something else
    // between fstatat and openat.
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return NOT_REGULAR_FILE_REASON.toString();
    if (info.st_uid != geteuid())
        return OTHER_OWNER_REASON.toString();
    // A file of maxBytes + 1 bytes is refused here; one of exactly maxBytes is not.
    if (info.st_size > maxBytes)
        return fileTooLargeReason(maxBytes);
    return OwnFile{std::move(file), qint64(info.st_size)};
}

std::variant<QByteArray, int, QString> RecoveryFolder::read(const QByteArray& name, qint64 maxBytes) const
{
    auto opened = openOwnFile(name, maxBytes);
    if (const int* error = std::get_if<int>(&opened))
        return *error;
    if (QString* reason = std::get_if<QString>(&opened))
        return std::move(*reason);
    const int fd = std::get<OwnFile>(opened).fd.get();
    struct stat info {};
    // regularFileContent takes the stat, which OwnFile does not carry, so the descriptor is looked
    // at again.
    if (fstat(fd, &info) != 0)
        return errno;
    return regularFileContent(fd, info, maxBytes);
}

std::variant<RecoveryFolder::Start, int, QString>
RecoveryFolder::readStart(const QByteArray& name, qint64 maxBytes, qsizetype maxStart,
                          const std::function<bool(QByteArrayView)>& enough) const
{
    auto opened = openOwnFile(name, maxBytes);
    if (const int* error = std::get_if<int>(&opened))
        return *error;
    if (QString* reason = std::get_if<QString>(&opened))
        return std::move(*reason);
    const OwnFile& file = std::get<OwnFile>(opened);
    Start start{QByteArray(), file.size};
    // `enough` sees the bytes so far before each read, including the empty start. With maxStart at
    // 1 MiB and 64 KiB pieces, at most 16 reads are made.
    while (start.bytes.size() < maxStart && !enough(start.bytes)) {
        const qsizetype at = start.bytes.size();
        const qsizetype room = std::min(START_PIECE, maxStart - at);
        start.bytes.resize(at + room);
        const ssize_t got = ::pread(file.fd.get(), start.bytes.data() + at, size_t(room), off_t(at));
        if (got < 0) {
            // Shrunk back, so the unread room never reaches `enough` or the caller.
            start.bytes.resize(at);
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short read keeps only the bytes got. A read of 0 means the file ended, and the loop
        // stops with what it has.
        start.bytes.resize(at + got);
        if (got == 0)
            break;
    }
    return start;
}

int RecoveryFolder::remove(const QByteArray& name) const
{
    if (::unlinkat(folder_.get(), name.constData(), 0) == 0 || errno == ENOENT)
        return 0;
    return errno;
}

int RecoveryFolder::rename(const QByteArray& from, const QByteArray& to) const
{
    if (::renameat(folder_.get(), from.constData(), folder_.get(), to.constData()) != 0)
        return errno;
    // Flushes the folder so the rename itself reaches the disk; the result of this flush is not
    // looked at.
    syncFolder(folder_.get());
    return 0;
}

std::optional<QByteArray> RecoveryFolder::moveAside(const QByteArray& name) const
{
    for (int attempt = 1; attempt <= ASIDE_ATTEMPTS; ++attempt) {
        const QByteArray aside = name + ".damaged" + (attempt == 1 ? QByteArray() : '-' + QByteArray::number(attempt));
        // A taken name is skipped, and the next suffix is tried.
        if (contains(aside))
            continue;
        if (rename(name, aside) != 0)
            return std::nullopt;
        return aside;
    }
    // All 100 names were taken.
    return std::nullopt;
}

}  // namespace vlt
