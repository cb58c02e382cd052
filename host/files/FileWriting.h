#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <sys/types.h>

#include "FileDescriptor.h"

namespace vlt {

// The low-level steps every file this program writes goes through, whether a save or a
// recovery copy. Failures are the system's error numbers, 0 meaning success.

// The system took no bytes of a write and named no error. A regular file never answers so for
// a write of one byte or more; where one does, trying again would never end.
inline constexpr int WROTE_NOTHING = -1;

// What a system call is asked to write at once: larger writes are cut short by the system anyway.
inline constexpr size_t LARGEST_SINGLE_WRITE = size_t(1) << 30;

// Hands `bytes` to `writeSome(bytes, count)`, a call like write(2) that may take fewer than
// asked, until every byte is taken; goes on after interrupted calls. Answers 0 when all were
// written, else the error number, or WROTE_NOTHING when a call took none.
template <typename WriteSome>
int writeEvery(QByteArrayView bytes, WriteSome&& writeSome)
{
    const char* next = bytes.data();
    size_t remaining = size_t(bytes.size());
    while (remaining > 0) {
        const ssize_t written = writeSome(next, std::min(remaining, LARGEST_SINGLE_WRITE));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return WROTE_NOTHING;
        next += written;
        remaining -= size_t(written);
    }
    return 0;
}

// Every byte, at the descriptor's offset. Answers as writeEvery.
int writeAll(int fd, QByteArrayView bytes);
// Every byte, from `offset` on, leaving the descriptor's offset where it was. Answers as writeEvery.
int writeAllAt(int fd, QByteArrayView bytes, off_t offset);

// The reason shown for an error a write answered.
QString writeFailureReason(int error);

// Whether `name` in the folder is still the file open as `fd`.
bool stillNamed(int folderFd, const char* name, int fd);

// Read and write for the user alone.
inline constexpr mode_t PRIVATE_FILE_MODE = 0600;

// The plain file `name` of this user in the folder, opened with `openFlags` and locked, when
// nobody holds its lock and it still bears the name once locked; else a descriptor that is not
// open. Nothing is followed: a link is not a file of this user's here. With O_CREAT a missing
// file is made, private to the user.
FileDescriptor lockUnheldFile(int folderFd, const char* name, int openFlags);

// The names of everything in the folder but "." and "..".
QList<QByteArray> namesInFolder(int folderFd);

// Makes a rename or a removal in the folder last: the folder itself is flushed. Some file
// systems cannot flush a folder; what it names is right either way, so this is best effort.
void syncFolder(int folderFd);

// The random part of the names of files that live only for a while: 16 lower-case hex digits.
inline constexpr qsizetype RANDOM_NAME_DIGITS = 16;
QByteArray randomNameDigits();
bool isRandomNameDigits(QByteArrayView text);

}  // namespace vlt
