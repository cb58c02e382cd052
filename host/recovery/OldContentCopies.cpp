/*
 * Saves the bytes of a file about to be rewritten as a recovery copy in the data folder, and notes
 * a save's temporary file there. keep reads the file through its open descriptor, takes a fresh
 * id, creates and holds that id's lock, then writes the encoded copy. Only when all of that
 * succeeds does it return a Removal for the save to run later; any failure comes back as reason
 * text instead.
 */
#include "OldContentCopies.h"

#include <QDateTime>
#include <QFileInfo>
#include <cerrno>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "FileDescriptor.h"
#include "FileWriting.h"
#include "HostFailureText.h"
#include "RecoveryCopyFile.h"
#include "RecoveryFolder.h"
#include "RecoveryNames.h"
#include "RegularFileContent.h"
#include "SaveTemporaryNotes.h"
#include "TextFileReader.h"

namespace vlt {

namespace {

using recovery_names::copyName;
using recovery_names::lockName;
using recovery_names::temporaryName;

// Everything the file open as `fd` holds, or why not.
std::variant<QByteArray, QString> contentOf(int fd, const struct stat& info, qint64 maxBytes)
{
    auto content = regularFileContent(fd, info, maxBytes);
    // The reader answers in one of three forms: an error number, which is turned into its reason
    // text here, a ready reason, or the bytes.
    if (const int* error = std::get_if<int>(&content))
        return osErrorReason(*error);
    if (auto* reason = std::get_if<QString>(&content))
        return std::move(*reason);
    return std::get<QByteArray>(std::move(content));
}

QDateTime lastChangeOf(const struct stat& info)
{
    // Seconds and nanoseconds become milliseconds, read as UTC; for example, 12 s and 345678901 ns
    // give 12345 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000, Qt::UTC);
}

}  // namespace

std::variant<OldContentKeeper::Removal, QString> OldContentCopies::keep(int fd, const QString& path) const
{
    // Runs on a save's worker thread, where an exception would end the whole program.
    try {
        auto opened = RecoveryFolder::open(dataFolder_);
        if (const QString* reason = std::get_if<QString>(&opened))
            return *reason;
        auto folder = std::make_shared<const RecoveryFolder>(std::move(std::get<RecoveryFolder>(opened)));

        struct stat info {};
        // fstat on the descriptor describes the very file being rewritten, even if its path has
        // changed since it was opened.
        if (fstat(fd, &info) != 0)
            return osErrorReason(errno);
        auto content = contentOf(fd, info, MAX_TEXT_FILE_BYTES);
        if (const QString* reason = std::get_if<QString>(&content))
            return *reason;

        const QByteArray id = recovery_names::newId();
        // The lock is created and held before the copy is written, so while keep runs the copy
        // never lies on disk without its lock held.
        std::optional<FileDescriptor> lock = folder->createLocked(lockName(id));
        if (!lock)
            return pathFailureText(folder->pathOf(lockName(id)), osErrorReason(errno));
        QByteArray bytes =
            encodeRecoveryCopyFile({RecoveryCopyFile::Kind::FileBeforeSave, lastChangeOf(info),
                                    QFileInfo(path).fileName(), path, std::move(std::get<QByteArray>(content))});
        // Switches the variant to an empty string, so any buffer the byte array still holds is let
        // go before the write.
        content = QString();
        const QByteArray name = copyName(id);
        if (const int error = folder->write(name, temporaryName(name), bytes); error != 0) {
            folder->remove(lockName(id));  // while it is still held
            return pathFailureText(folder->pathOf(name), writeFailureReason(error));
        }
        auto held = std::make_shared<FileDescriptor>(std::move(*lock));
        // Shared ownership keeps the folder handle and the held lock alive inside the Removal; the
        // lock stays taken until the caller runs it.
        return Removal([folder, id, held] {
            folder->remove(copyName(id));
            folder->remove(lockName(id));  // while it is still held, so nobody takes it for a leftover
            held->close();
        });
    } catch (const std::bad_alloc&) {
        return OUT_OF_MEMORY_REASON.toString();
    }
}

OldContentKeeper::Removal OldContentCopies::noteTemporary(const QByteArray& temporaryPath) const
{
    return noteSaveTemporary(dataFolder_, temporaryPath);
}

}  // namespace vlt
