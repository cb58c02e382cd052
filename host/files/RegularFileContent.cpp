/*
 * Reads the whole regular file with pread in chunks of at most 1 MiB from offset 0, growing the
 * buffer as it goes, until end of file, a failed read, or more than `maxBytes` bytes.
 */
#include "RegularFileContent.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

#include "HostFailureText.h"

namespace vlt {

namespace {

constexpr qsizetype READ_CHUNK = qsizetype(1) << 20;

}  // namespace

std::variant<QByteArray, int, QString> regularFileContent(int fd, const struct stat& info, qint64 maxBytes)
{
    if (!S_ISREG(info.st_mode))
        return NOT_REGULAR_FILE_REASON.toString();
    if (info.st_size > maxBytes)
        return fileTooLargeReason(maxBytes);
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    for (;;) {
        const qsizetype at = bytes.size();
        // Asking for up to maxBytes + 1 lets growth show: with maxBytes 10 and 10 bytes read, room
        // is 1, and one more byte returned means the file is too large.
        const qsizetype room = std::min<qint64>(READ_CHUNK, maxBytes + 1 - at);
        bytes.resize(at + room);
        const ssize_t got = ::pread(fd, bytes.data() + at, size_t(room), off_t(at));
        if (got < 0) {
            bytes.resize(at);
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.resize(at + got);
        if (got == 0)
            return bytes;
        if (bytes.size() > maxBytes)  // it grew meanwhile
            return fileTooLargeReason(maxBytes);
    }
}

}  // namespace vlt
