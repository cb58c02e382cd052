#include "TextFileReader.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileDescriptor.h"
#include "HostFailureText.h"
#include "Utf8Validation.h"

namespace vlt {

namespace {

constexpr qsizetype CHUNK_SIZE = 64 * 1024;

// Opens for reading without waiting: a named pipe that nobody writes to reads as empty
// instead of stalling a worker thread for ever.
int openForReading(const QByteArray& nativePath)
{
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        const int flags = fcntl(fd, F_GETFL);
        if (flags >= 0)
            fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

}  // namespace

HostResult<QString> readTextFile(const QString& path)
{
    const auto failure = [&path](const QString& reason) { return HostFailure{pathFailureText(path, reason)}; };

    FileDescriptor file(openForReading(QFile::encodeName(path)));
    if (!file.isOpen())
        return failure(osErrorReason(errno));

    QByteArray bytes;
    struct stat info {};
    if (fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(qsizetype(info.st_size));

    // Appending grows the array geometrically, so a file whose size changed since fstat
    // still reads in linear time.
    char chunk[CHUNK_SIZE];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failure(osErrorReason(errno));
        }
        if (got == 0)
            break;
        bytes.append(chunk, qsizetype(got));
    }
    file.close();

    if (!isValidUtf8(bytes))
        return failure(INVALID_UTF8_REASON.toString());
    // A byte-order mark is part of the file's text and stays.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return QString(decoder(bytes));
}

}  // namespace vlt
