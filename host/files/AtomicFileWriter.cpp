#include "AtomicFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include "FileDescriptor.h"
#include "FileScope.h"
#include "FileWriting.h"
#include "HostFailureText.h"
#include "SiblingTemporaryFile.h"

namespace vlt {

namespace {

// Writes every byte `contents` makes, piece by piece as they are made. Answers as writeAll.
int writeContents(int fd, const ByteSource& contents)
{
    int error = 0;
    contents.writeTo([fd, &error](QByteArrayView piece) {
        error = writeAll(fd, piece);
        return error == 0;
    });
    return error;
}

// How many bytes `contents` makes, counted without keeping them.
off_t lengthOf(const ByteSource& contents)
{
    off_t length = 0;
    contents.writeTo([&length](QByteArrayView piece) {
        length += off_t(piece.size());
        return true;
    });
    return length;
}

bool isOutOfSpace(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Failures of the temporary-file route that writing in place does not share: no right to
// create or rename in the folder, a target mounted in place, no room for a second copy.
bool leavesWritingInPlace(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EBUSY:
    case EXDEV:
    case EROFS:
    case EMLINK:
    case ENOSPC:
    case EDQUOT: return true;
    default: return false;
    }
}

// Gives the new file the old one's owner and group, and answers whether it has them now. Only
// the owner may give a file away, and only to a group they belong to; where the new file
// cannot take the old one's place with the same owner and group, it must not take it at all,
// or the save would change who may read the file.
bool takeOwnership(int fd, const struct stat& original)
{
    struct stat current {};
    if (fstat(fd, &current) != 0)
        return false;
    if (current.st_uid == original.st_uid && current.st_gid == original.st_gid)
        return true;
    return fchown(fd, original.st_uid, original.st_gid) == 0;
}

// Copies the old file's extended attributes (access lists, labels, a user's own notes) to the
// new one, each as far as the system allows. Best effort, like the owner.
void copyExtendedAttributes([[maybe_unused]] int folderFd, [[maybe_unused]] const QByteArray& name,
                            [[maybe_unused]] int toFd)
{
#ifdef __linux__
    const FileDescriptor from(
        ::openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!from.isOpen())
        return;
    QByteArray names;
    for (;;) {
        const ssize_t size = flistxattr(from.get(), nullptr, 0);
        if (size <= 0)
            return;
        names.resize(size);
        const ssize_t got = flistxattr(from.get(), names.data(), size_t(size));
        if (got >= 0) {
            names.resize(got);
            break;
        }
        if (errno != ERANGE)  // ERANGE: the list grew meanwhile
            return;
    }
    QByteArray value;
    for (const QByteArray& attribute : names.split('\0')) {
        if (attribute.isEmpty())
            continue;
        const ssize_t size = fgetxattr(from.get(), attribute.constData(), nullptr, 0);
        if (size < 0)
            continue;
        value.resize(size);
        const ssize_t got = fgetxattr(from.get(), attribute.constData(), value.data(), size_t(size));
        if (got >= 0)
            std::ignore = fsetxattr(toFd, attribute.constData(), value.constData(), size_t(got), 0);
    }
#endif
}

class Save {
public:
    Save(int folderFd, const FileLocation& location, const QString& shownPath, const ByteSource& contents,
         const OldContentKeeper& keeper)
        : folderFd_(folderFd), folderPath_(location.folderPath), name_(location.name), shownPath_(shownPath),
          contents_(contents), keeper_(keeper)
    {
    }

    HostResult<HostDone> run();

private:
    // What became of the temporary-file route: nothing when it saved the file.
    struct Replacement {
        std::optional<HostFailure> failure;
        bool inPlaceMayWork = false;
    };

    Replacement replaceThroughTemporary(const std::optional<struct stat>& existing);
    HostResult<HostDone> rewriteInPlace();
    HostResult<HostDone> writeAsItIs();

    HostFailure pathFailure(int error) const { return pathFailure(osErrorReason(error)); }
    HostFailure pathFailure(const QString& reason) const { return HostFailure{pathFailureText(shownPath_, reason)}; }

    int folderFd_;
    const QByteArray& folderPath_;
    const QByteArray& name_;
    const QString& shownPath_;
    const ByteSource& contents_;
    const OldContentKeeper& keeper_;
};

HostResult<HostDone> Save::run()
{
    std::optional<struct stat> existing;
    struct stat info {};
    if (fstatat(folderFd_, name_.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        existing = info;
    else if (errno != ENOENT)
        return pathFailure(errno);

    if (existing) {
        if (S_ISLNK(existing->st_mode))  // the checked name has become a link since the check
            return pathFailure(ELOOP);
        if (S_ISDIR(existing->st_mode))
            return pathFailure(EISDIR);
        if (!S_ISREG(existing->st_mode))
            return writeAsItIs();
        // A file the user may not write stays refused, as it would be if written in place.
        if (faccessat(folderFd_, name_.constData(), W_OK, AT_EACCESS) != 0)
            return pathFailure(errno);
    }

    HostResult<HostDone> result = HostDone{};
    if (existing && existing->st_nlink > 1) {
        // Replacing the file would leave its other names with the old content.
        result = rewriteInPlace();
    } else if (Replacement replaced = replaceThroughTemporary(existing); replaced.failure) {
        // The temporary file is gone by now, and with it the room it took.
        result = existing && replaced.inPlaceMayWork ? rewriteInPlace() : HostResult<HostDone>(*replaced.failure);
    }
    if (std::holds_alternative<HostDone>(result))
        SiblingTemporaryFile::removeLeftovers(folderFd_, name_);
    return result;
}

Save::Replacement Save::replaceThroughTemporary(const std::optional<struct stat>& existing)
{
    // Noted before it is made, so that a start after a kill removes it; the note goes after it.
    struct Note {
        OldContentKeeper::Removal remove;
        ~Note()
        {
            if (remove)
                remove();
        }
    } note;
    const auto noteTemporary = [this, &note](const QByteArray& name) {
        if (note.remove)
            std::exchange(note.remove, {})();
        QByteArray path = folderPath_;
        if (!path.endsWith('/'))
            path += '/';
        note.remove = keeper_.noteTemporary(path + name);
    };
    SiblingTemporaryFile temporary(folderFd_, name_);
    // Private while it is written when it replaces a file; a new file starts as any new file would.
    if (const int error = temporary.create(existing ? 0600 : 0666, noteTemporary); error != 0)
        return {pathFailure(error), leavesWritingInPlace(error)};
    if (existing) {
        // A file of another owner, or of a group the user is not in, is rewritten where it is.
        if (!takeOwnership(temporary.fd(), *existing))
            return {pathFailure(EPERM), true};
        copyExtendedAttributes(folderFd_, name_, temporary.fd());
    }
    if (const int error = writeContents(temporary.fd(), contents_); error != 0)
        return {HostFailure{writeFailureReason(error)}, isOutOfSpace(error)};
    if (const int error = temporary.flush(); error != 0)
        return {HostFailure{osErrorReason(error)}, isOutOfSpace(error)};
    if (existing)
        std::ignore = fchmod(temporary.fd(), existing->st_mode & 07777);
    if (const int error = temporary.replaceTarget(); error != 0)
        return {pathFailure(error), leavesWritingInPlace(error)};
    return {};
}

HostResult<HostDone> Save::rewriteInPlace()
{
    constexpr int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    // Opened for reading too: its old content is copied before any byte of it changes.
    FileDescriptor file(::openat(folderFd_, name_.constData(), O_RDWR | flags));
    const bool readable = file.isOpen();
    if (!readable && errno == EACCES)  // the user may write it but not read it: nothing of it is theirs to keep
        file.reset(::openat(folderFd_, name_.constData(), O_WRONLY | flags));
    if (!file.isOpen())
        return pathFailure(errno);
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        return pathFailure(errno);
    if (!S_ISREG(info.st_mode))
        return pathFailure(NOT_REGULAR_FILE_REASON.toString());

    // A save cut short from here on leaves a mix of the two contents in the file; the old one
    // then stays in the copy, which goes only once the new one is whole on disk.
    OldContentKeeper::Removal removeCopy = [] {};
    if (readable && info.st_size > 0) {
        auto kept = keeper_.keep(file.get(), shownPath_);
        if (const QString* reason = std::get_if<QString>(&kept))
            return pathFailure(QStringLiteral("no copy of its content could be kept while it is rewritten: ") +
                               *reason);
        removeCopy = std::move(std::get<OldContentKeeper::Removal>(kept));
    }

    // The bytes are made twice on this route, the first time only to count them: the room is
    // reserved before any old byte changes, and the whole text is never held.
    const off_t length = lengthOf(contents_);
    if (length > info.st_size) {
        // Room for the whole new content first: a full disk fails here, before any old byte changes.
        const int error = posix_fallocate(file.get(), 0, length);
        if (error != 0 && error != EOPNOTSUPP && error != ENOSYS && error != EINVAL) {
            std::ignore = ftruncate(file.get(), info.st_size);  // a partial reservation may have grown it
            removeCopy();
            return HostFailure{osErrorReason(error)};
        }
    }
    if (const int error = writeContents(file.get(), contents_); error != 0)
        return HostFailure{writeFailureReason(error)};
    if (fsync(file.get()) != 0)
        return HostFailure{osErrorReason(errno)};
    if (length != info.st_size && (ftruncate(file.get(), length) != 0 || fsync(file.get()) != 0))
        return HostFailure{osErrorReason(errno)};
    if (const int error = file.close(); error != 0)
        return HostFailure{osErrorReason(error)};
    removeCopy();
    return HostDone{};
}

// A device or a pipe cannot be swapped for another file: it is written as it is.
HostResult<HostDone> Save::writeAsItIs()
{
    // Not waiting on open: a pipe without a reader fails at once instead of hanging.
    FileDescriptor file(
        ::openat(folderFd_, name_.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
    if (!file.isOpen())
        return pathFailure(errno);
    if (const int flags = fcntl(file.get(), F_GETFL); flags >= 0)
        fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (const int error = writeContents(file.get(), contents_); error != 0)
        return HostFailure{writeFailureReason(error)};
    if (const int error = file.close(); error != 0)
        return HostFailure{osErrorReason(error)};
    return HostDone{};
}

}  // namespace

HostResult<HostDone> writeFileSafely(const FileLocation& location, const QString& shownPath, const ByteSource& contents,
                                     const OldContentKeeper& keeper)
{
    // Runs on a worker thread, where an exception would end the whole program.
    try {
        return Save(location.folder.get(), location, shownPath, contents, keeper).run();
    } catch (const std::bad_alloc&) {
        return HostFailure{OUT_OF_MEMORY_REASON.toString()};
    }
}

HostResult<HostDone> writeFileSafely(const FileScope& scope, const QString& path, const ByteSource& contents,
                                     const OldContentKeeper& keeper)
{
    try {
        auto location = scope.locate(path);
        if (auto* failure = std::get_if<HostFailure>(&location))
            return std::move(*failure);
        return writeFileSafely(std::get<FileLocation>(location), path, contents, keeper);
    } catch (const std::bad_alloc&) {
        return HostFailure{OUT_OF_MEMORY_REASON.toString()};
    }
}

HostResult<HostDone> writeFileSafely(const QString& path, const ByteSource& contents, const OldContentKeeper& keeper)
{
    auto location = FileScope::locateWithoutCheck(path);
    if (auto* failure = std::get_if<HostFailure>(&location))
        return std::move(*failure);
    return writeFileSafely(std::get<FileLocation>(location), path, contents, keeper);
}

}  // namespace vlt
