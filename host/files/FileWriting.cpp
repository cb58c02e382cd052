/*
 * Carries out the system-level steps of writing. writeAll and writeAllAt feed writeEvery with
 * write or pwrite. lockUnheldFile combines a look that follows no link, a nonblocking open, an
 * exclusive lock and stillNamed. namesInFolder and syncFolder reopen a walk-only folder for
 * reading through openFolderForReading. The random name digits and their check share one width.
 */
#include "FileWriting.h"

#include <QRandomGenerator>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "HostFailureText.h"
#include "LinkFreeFolder.h"

namespace vlt {

int writeAll(int fd, QByteArrayView bytes)
{
    return writeEvery(bytes, [fd](const char* next, size_t count) { return ::write(fd, next, count); });
}

int writeAllAt(int fd, QByteArrayView bytes, off_t offset)
{
    // offset is taken by reference and moved past each partial write, so a pwrite that takes 40 of
    // 100 bytes at 1000 is followed by one of 60 bytes at 1040.
    return writeEvery(bytes, [fd, &offset](const char* next, size_t count) {
        const ssize_t written = ::pwrite(fd, next, count, offset);
        if (written > 0)
            offset += written;
        return written;
    });
}

QString writeFailureReason(int error)
{
    return error == WROTE_NOTHING ? WRITE_ZERO_REASON.toString() : osErrorReason(error);
}

bool stillNamed(int folderFd, const char* name, int fd)
{
    struct stat named {};
    struct stat opened {};
    return fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

FileDescriptor lockUnheldFile(int folderFd, const char* name, int openFlags)
{
    // Looked at before it is opened: opening a device may do something, or wait.
    struct stat named {};
    // An existing entry passes only as a regular file owned by this user. A missing one passes
    // only when the lookup failed with ENOENT and O_CREAT lets the open make it. Any other lookup
    // error refuses.
    if (fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 ? !S_ISREG(named.st_mode) || named.st_uid != geteuid()
                                                                  : errno != ENOENT || (openFlags & O_CREAT) == 0)
        return FileDescriptor();
    FileDescriptor file(
        ::openat(folderFd, name, openFlags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, PRIVATE_FILE_MODE));
    struct stat opened {};
    // Held by a running program, or removed and made anew since it was looked at.
    if (!file.isOpen() || fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != geteuid() ||
        flock(file.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(folderFd, name, file.get()))
        return FileDescriptor();
    return file;
}

QList<QByteArray> namesInFolder(int folderFd)
{
    QList<QByteArray> found;
    const int listingFd = openFolderForReading(folderFd);
    if (listingFd < 0)
        return found;
    // On success the DIR takes over listingFd and closedir releases it; only a failed fdopendir
    // leaves the descriptor to be closed here.
    DIR* listing = fdopendir(listingFd);
    if (listing == nullptr) {
        ::close(listingFd);
        return found;
    }
    while (const dirent* entry = readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..")
            found.append(name.toByteArray());
    }
    closedir(listing);
    return found;
}

void syncFolder(int folderFd)
{
    // A folder opened only to walk through cannot be flushed: it is opened again for reading.
    if (fsync(folderFd) == 0 || errno != EBADF)
        return;
    const FileDescriptor folder(openFolderForReading(folderFd));
    if (folder.isOpen())
        fsync(folder.get());
}

QByteArray randomNameDigits()
{
    // The 64-bit value prints as one to 16 lower-case hex digits and leading zeros pad it, so
    // 0xabc gives 0000000000000abc, the form isRandomNameDigits accepts.
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(RANDOM_NAME_DIGITS, '0');
}

bool isRandomNameDigits(QByteArrayView text)
{
    return text.size() == RANDOM_NAME_DIGITS && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace vlt
