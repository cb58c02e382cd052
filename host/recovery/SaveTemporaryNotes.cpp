/*
 * Notes a save's temporary file path in the recovery folder and later removes a temporary whose
 * note outlived its save. noteSaveTemporary opens the folder, creates and holds a new instance
 * lock, then writes the path as a note, and answers a function that removes the note, then the
 * lock's name, and only then closes the lock. removeSaveTemporary reads a note back, splits its
 * path into folder and last name, and hands the name to SiblingTemporaryFile in that folder opened
 * without links.
 */
#include "SaveTemporaryNotes.h"

#include <memory>
#include <new>
#include <optional>
#include <variant>

#include "FileDescriptor.h"
#include "LinkFreeFolder.h"
#include "RecoveryFolder.h"
#include "RecoveryNames.h"
#include "SiblingTemporaryFile.h"

namespace vlt {

namespace {

// A note read back may be at most 64 << 10 = 65536 bytes.
constexpr qint64 LONGEST_NOTE = qint64(64) << 10;

}  // namespace

std::function<void()> noteSaveTemporary(const QString& dataFolder, const QByteArray& temporaryPath)
{
    try {
        auto opened = RecoveryFolder::open(dataFolder);
        // Every failure answers a do-nothing function, so the caller can always call what it gets.
        if (!std::holds_alternative<RecoveryFolder>(opened))
            return [] {};
        // Shared, so the returned function's copies, as std::function may make, use one folder and
        // one held lock.
        auto folder = std::make_shared<const RecoveryFolder>(std::move(std::get<RecoveryFolder>(opened)));
        const QByteArray id = recovery_names::newId();
        std::optional<FileDescriptor> lock = folder->createLocked(recovery_names::lockName(id));
        if (!lock)
            return [] {};
        const QByteArray note = recovery_names::saveNoteName(id);
        if (folder->write(note, recovery_names::temporaryName(note), temporaryPath) != 0) {
            folder->remove(recovery_names::lockName(id));  // while it is still held
            return [] {};
        }
        auto held = std::make_shared<FileDescriptor>(std::move(*lock));
        // The note goes while the lock is still held, so no start can claim the lock and find the
        // note without its save ending.
        return [folder, id, note, held] {
            folder->remove(note);
            folder->remove(recovery_names::lockName(id));  // while it is still held
            held->close();
        };
    } catch (const std::bad_alloc&) {
        return [] {};
    }
}

void removeSaveTemporary(const RecoveryFolder& folder, const QByteArray& noteName)
{
    // A read error or fault leaves no path, and then nothing is removed.
    auto read = folder.read(noteName, LONGEST_NOTE);
    const QByteArray* path = std::get_if<QByteArray>(&read);
    // Only an absolute path is acted on.
    if (!path || !path->startsWith('/'))
        return;
    // For "/data/mods/t1" the slash is at 10: name "t1", folder "/data/mods"; for "/t1" the folder
    // is "/".
    const qsizetype slash = path->lastIndexOf('/');
    const QByteArray name = path->sliced(slash + 1);
    auto temporaryFolder = openFolderWithoutLinks(slash == 0 ? QByteArrayLiteral("/") : path->first(slash));
    if (const auto* opened = std::get_if<FileDescriptor>(&temporaryFolder))
        SiblingTemporaryFile::removeIfLeftOver(opened->get(), name);
}

}  // namespace vlt
