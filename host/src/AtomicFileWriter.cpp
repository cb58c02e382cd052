#include "AtomicFileWriter.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <variant>

#include "FileDescriptor.h"
#include "HostFailureText.h"
#include "SiblingTemporaryFile.h"

namespace vlt {

namespace {

constexpr size_t LARGEST_SINGLE_WRITE = size_t(1) << 30;

// Writes every byte, going on after partial writes and interrupted calls.
// Answers the failure reason, or nothing when all bytes were written.
std::optional<QString> writeAll(int fd, QByteArrayView contents)
{
    const char* next = contents.data();
    size_t remaining = size_t(contents.size());
    while (remaining > 0) {
        const ssize_t written = ::write(fd, next, std::min(remaining, LARGEST_SINGLE_WRITE));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return osErrorReason(errno);
        }
        if (written == 0)
            return WRITE_ZERO_REASON.toString();
        next += written;
        remaining -= size_t(written);
    }
    return std::nullopt;
}

// The folder part of a path, as open() understands it.
QByteArray folderOf(const QByteArray& nativePath)
{
    const qsizetype slash = nativePath.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return nativePath.left(slash);
}

// Where the bytes must end up: a symbolic link is followed to the file it names.
struct Destination {
    QByteArray nativePath;
    std::optional<struct stat> existing;  // nothing when no file is there yet
};

std::variant<Destination, int> findDestination(const QByteArray& requested)
{
    Destination destination{requested, std::nullopt};
    struct stat info {};
    if (lstat(requested.constData(), &info) != 0) {
        if (errno == ENOENT)
            return destination;
        return errno;
    }
    if (S_ISLNK(info.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(requested.constData(), nullptr),
                                                                   &std::free);
        if (!resolved)
            return errno;
        destination.nativePath = resolved.get();
        if (stat(destination.nativePath.constData(), &info) != 0)
            return errno;
    }
    destination.existing = info;
    return destination;
}

// A file that is not a regular file cannot be swapped for another: write it as it is.
HostResult<HostDone> writeInPlace(const QString& path, const QByteArray& nativePath, QByteArrayView contents)
{
    // Not waiting on open: a pipe without a reader fails at once instead of hanging.
    FileDescriptor file(::open(nativePath.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.isOpen())
        return HostFailure{pathFailureText(path, osErrorReason(errno))};
    if (const int flags = fcntl(file.get(), F_GETFL); flags >= 0)
        fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (const auto reason = writeAll(file.get(), contents))
        return HostFailure{*reason};
    if (const int error = file.close(); error != 0)
        return HostFailure{osErrorReason(error)};
    return HostDone{};
}

// Gives the new file the old one's owner (when the system lets us) and permission bits.
// Neither is essential to the save, so a refusal is not a failure.
void copyOwnershipAndMode(int fd, const struct stat& original)
{
    struct stat current {};
    if (fstat(fd, &current) == 0 && (current.st_uid != original.st_uid || current.st_gid != original.st_gid))
        std::ignore = fchown(fd, original.st_uid, original.st_gid);
    std::ignore = fchmod(fd, original.st_mode & 07777);
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the data is in
// place either way, so this is best effort.
void syncFolder(const QByteArray& folder)
{
    FileDescriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.isOpen())
        fsync(directory.get());
}

}  // namespace

HostResult<HostDone> writeFileAtomically(const QString& path, QByteArrayView contents)
{
    const auto pathFailure = [&path](int error) { return HostFailure{pathFailureText(path, osErrorReason(error))}; };

    const auto found = findDestination(QFile::encodeName(path));
    if (const int* error = std::get_if<int>(&found))
        return pathFailure(*error);
    const Destination& destination = std::get<Destination>(found);

    if (destination.existing) {
        if (!S_ISREG(destination.existing->st_mode))
            return writeInPlace(path, destination.nativePath, contents);
        // A file the user may not write stays refused, as it would be if written in place.
        if (faccessat(AT_FDCWD, destination.nativePath.constData(), W_OK, AT_EACCESS) != 0)
            return pathFailure(errno);
    }

    const QByteArray folder = folderOf(destination.nativePath);
    SiblingTemporaryFile temporary(folder);
    if (const int error = temporary.create(); error != 0)
        return pathFailure(error);
    if (destination.existing)
        copyOwnershipAndMode(temporary.fd(), *destination.existing);

    if (const auto reason = writeAll(temporary.fd(), contents))
        return HostFailure{*reason};
    if (fsync(temporary.fd()) != 0)
        return HostFailure{osErrorReason(errno)};
    if (const int error = temporary.close(); error != 0)
        return HostFailure{osErrorReason(error)};
    if (const int error = temporary.renameOver(destination.nativePath); error != 0)
        return pathFailure(error);
    syncFolder(folder);
    return HostDone{};
}

}  // namespace vlt
