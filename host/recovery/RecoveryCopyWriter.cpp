#include "RecoveryCopyWriter.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

#include "FileWriting.h"

namespace vlt {

namespace {

constexpr qsizetype READ_BACK_PIECE = qsizetype(1) << 20;

// Adds the `length` bytes from `offset` on to `digest`, read back a piece at a time.
int digestWritten(int fd, off_t offset, qint64 length, QCryptographicHash& digest, const std::function<bool()>& carryOn)
{
    QByteArray piece(std::min<qint64>(length, READ_BACK_PIECE), Qt::Uninitialized);
    while (length > 0) {
        if (!carryOn())
            return ECANCELED;
        const ssize_t read = ::pread(fd, piece.data(), size_t(std::min<qint64>(length, piece.size())), offset);
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (read == 0)
            return EIO;  // shorter than written
        digest.addData(QByteArrayView(piece.constData(), read));
        offset += read;
        length -= read;
    }
    return 0;
}

}  // namespace

int writeRecoveryCopy(int fd, const RecoveryCopyFile& copy, ByteSource text, const std::function<bool()>& carryOn)
{
    // Room for the first line and the header, whose size does not depend on the text's length.
    const off_t textStart = off_t(RECOVERY_COPY_FIRST_LINE_LENGTH + recoveryCopyHeader(copy, 0, true).size());
    off_t at = textStart;
    int error = 0;
    const bool made = text.writeTo([&](QByteArrayView piece) {
        if (!carryOn()) {
            error = ECANCELED;
            return false;
        }
        error = writeAllAt(fd, piece, at);
        at += off_t(piece.size());
        return error == 0;
    });
    // What the text was made from goes before the disk is waited for.
    text = {};
    if (error != 0)
        return error;
    if (!made)
        return ECANCELED;

    const qint64 textLength = at - textStart;
    const QByteArray header = recoveryCopyHeader(copy, textLength, true);
    QCryptographicHash digest(RECOVERY_COPY_DIGEST);
    digest.addData(header);
    if (const int failed = digestWritten(fd, textStart, textLength, digest, carryOn); failed != 0)
        return failed;
    return writeAllAt(fd, recoveryCopyFirstLine(digest.result().toHex()) + header, 0);
}

}  // namespace vlt
