#include "TextFileReader.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileDescriptor.h"
#include "FileScope.h"
#include "HostFailureText.h"
#include "LargePages.h"
#include "Utf8Validation.h"

namespace vlt {

namespace {

constexpr qsizetype CHUNK_SIZE = 64 * 1024;
// A piece is cut at the first line feed past this size; a line longer than that makes its piece
// longer.
constexpr qsizetype PIECE_SIZE = 4 << 20;

// Gathers the bytes read into pieces that each end with a line feed, but the last.
class PieceGatherer {
public:
    explicit PieceGatherer(qint64 expectedSize) : expected_(expectedSize) { startPiece(); }

    void append(QByteArrayView bytes)
    {
        piece_.append(bytes);
        expected_ -= bytes.size();
        if (piece_.size() < PIECE_SIZE)
            return;
        // Only the newest bytes are looked at, so a long line is never gone over twice.
        const qsizetype feed = bytes.lastIndexOf('\n');
        if (feed < 0)
            return;
        const QByteArray rest = bytes.sliced(feed + 1).toByteArray();
        piece_.chop(rest.size());
        if (piece_.capacity() - piece_.size() > piece_.size() / 8)
            piece_.squeeze();
        text_.pieces.append(std::move(piece_));
        startPiece();
        piece_.append(rest);
    }

    Utf8Text finish()
    {
        text_.pieces.append(std::move(piece_));  // the last, even empty: it holds the last line
        return std::move(text_);
    }

private:
    void startPiece()
    {
        piece_ = QByteArray();
        piece_.reserve(qsizetype(std::clamp<qint64>(expected_ + 1, 1, PIECE_SIZE + CHUNK_SIZE)));
        preferLargePages(piece_.constData(), std::size_t(piece_.capacity()));
    }

    qint64 expected_;  // bytes still to come, as far as the size said
    Utf8Text text_;
    QByteArray piece_;
};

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

// The bytes `fd` gives from where it stands to its end, checked as UTF-8 and gathered into pieces.
// `expectedSize` (what the size said, or 0 when nothing did) only sizes the first piece.
HostResult<Utf8Text> readToEnd(int fd, qint64 expectedSize, const QString& shownPath, qint64 maxBytes)
{
    const auto failure = [&shownPath](const QString& reason) {
        return HostFailure{pathFailureText(shownPath, reason)};
    };
    Utf8Validator validator;
    PieceGatherer pieces(expectedSize);
    // The size may have changed since fstat (or a file of the system may claim none): the
    // ceiling holds for what is actually read.
    char chunk[CHUNK_SIZE];
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {  // a pipe left non-blocking by its writer
                pollfd wait{fd, POLLIN, 0};
                if (::poll(&wait, 1, -1) >= 0 || errno == EINTR)
                    continue;
            }
            return failure(osErrorReason(errno));
        }
        if (got == 0)
            break;
        total += got;
        if (total > maxBytes)
            return failure(fileTooLargeReason(maxBytes));
        const QByteArrayView bytes(chunk, qsizetype(got));
        if (!validator.feed(bytes))
            return failure(INVALID_UTF8_REASON.toString());
        pieces.append(bytes);
    }
    if (!validator.complete())
        return failure(INVALID_UTF8_REASON.toString());
    return pieces.finish();
}

HostResult<Utf8Text> readOpenedFile(const FileLocation& location, const QString& shownPath, qint64 maxBytes)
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

    return readToEnd(file.get(), info.st_size, shownPath, maxBytes);
}

}  // namespace

HostResult<Utf8Text> readTextFile(const FileLocation& location, const QString& shownPath, qint64 maxBytes)
{
    // Runs on a worker thread, where an exception would end the whole program.
    try {
        return readOpenedFile(location, shownPath, maxBytes);
    } catch (const std::bad_alloc&) {
        return HostFailure{pathFailureText(shownPath, OUT_OF_MEMORY_REASON.toString())};
    }
}

HostResult<Utf8Text> readTextFile(const FileScope& scope, const QString& path)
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

HostResult<Utf8Text> readTextStream(int fd, const QString& shownPath, qint64 maxBytes)
{
    try {
        return readToEnd(fd, 0, shownPath, maxBytes);
    } catch (const std::bad_alloc&) {
        return HostFailure{pathFailureText(shownPath, OUT_OF_MEMORY_REASON.toString())};
    }
}

HostResult<Utf8Text> readTextFile(const QString& path)
{
    auto location = FileScope::locateWithoutCheck(path);
    if (auto* failure = std::get_if<HostFailure>(&location))
        return std::move(*failure);
    return readTextFile(std::get<FileLocation>(location), path);
}

Utf8Text inPieces(QByteArrayView bytes)
{
    PieceGatherer pieces(bytes.size());
    for (qsizetype at = 0; at < bytes.size(); at += CHUNK_SIZE)
        pieces.append(bytes.sliced(at, std::min(CHUNK_SIZE, bytes.size() - at)));
    return pieces.finish();
}

}  // namespace vlt
