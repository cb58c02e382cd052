#include "TextFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "FileDescriptor.h"
#include "FileScope.h"
#include "HostFailureText.h"
#include "StrictUtf8Decoder.h"

namespace vlt {

namespace {

constexpr qsizetype CHUNK_SIZE = 64 * 1024;

// Why an entry of this kind is not read, or nothing for a regular file.
std::optional<QString> refusalOfKind(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return std::nullopt;
    if (S_ISDIR(info.st_mode))
        return osErrorReason(EISDIR);
    if (S_ISLNK(info.st_mode))  // the checked name has become a link since the check
        return osErrorReason(ELOOP);
    return NOT_REGULAR_FILE_REASON.toString();
}

HostResult<QString> readOpenedFile(const FileLocation& location, const QString& shownPath, qint64 maxBytes)
{
    const auto failure = [&shownPath](const QString& reason) {
        return HostFailure{pathFailureText(shownPath, reason)};
    };

    const int folderFd = location.folder.get();

    // A look before opening: opening a device or a pipe can have effects of its own.
    struct stat info {};
    if (fstatat(folderFd, location.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return failure(osErrorReason(errno));
    if (const auto refusal = refusalOfKind(info))
        return failure(*refusal);

    // Not waiting on open, and never through a link: a name swapped since the look fails here.
    FileDescriptor file(
        ::openat(folderFd, location.name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
    if (!file.isOpen())
        return failure(osErrorReason(errno));
    // What was opened is what counts.
    if (fstat(file.get(), &info) != 0)
        return failure(osErrorReason(errno));
    if (const auto refusal = refusalOfKind(info))
        return failure(*refusal);
    if (info.st_size > maxBytes)
        return failure(fileTooLargeReason(maxBytes));

    StrictUtf8Decoder decoder;
    decoder.reserve(qsizetype(info.st_size));
    // The size may have changed since fstat (or a file of the system may claim none): the
    // ceiling holds for what is actually read.
    char chunk[CHUNK_SIZE];
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failure(osErrorReason(errno));
        }
        if (got == 0)
            break;
        total += got;
        if (total > maxBytes)
            return failure(fileTooLargeReason(maxBytes));
        if (!decoder.feed(QByteArrayView(chunk, qsizetype(got))))
            return failure(INVALID_UTF8_REASON.toString());
    }
    file.close();
    auto text = decoder.finish();
    if (!text)
        return failure(INVALID_UTF8_REASON.toString());
    return std::move(*text);
}

}  // namespace

HostResult<QString> readTextFile(const FileLocation& location, const QString& shownPath, qint64 maxBytes)
{
    // Runs on a worker thread, where an exception would end the whole program.
    try {
        return readOpenedFile(location, shownPath, maxBytes);
    } catch (const std::bad_alloc&) {
        return HostFailure{pathFailureText(shownPath, OUT_OF_MEMORY_REASON.toString())};
    }
}

HostResult<QString> readTextFile(const FileScope& scope, const QString& path)
{
    try {
        auto location = scope.locate(path);
        if (auto* failure = std::get_if<HostFailure>(&location))
            return std::move(*failure);
        return readTextFile(std::get<FileLocation>(location), path);
    } catch (const std::bad_alloc&) {
        return HostFailure{pathFailureText(path, OUT_OF_MEMORY_REASON.toString())};
    }
}

HostResult<QString> readTextFile(const QString& path)
{
    auto location = FileScope::locateWithoutCheck(path);
    if (auto* failure = std::get_if<HostFailure>(&location))
        return std::move(*failure);
    return readTextFile(std::get<FileLocation>(location), path);
}

}  // namespace vlt
