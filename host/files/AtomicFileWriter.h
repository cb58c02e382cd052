#pragma once

#include <QByteArrayView>
#include <QString>

#include "ByteSource.h"
#include "FileLocation.h"
#include "HostOperations.h"
#include "OldContentKeeper.h"

namespace vlt {

class FileScope;

// Saves a file so that a failure never leaves it damaged where that can be helped. The bytes are
// written as `contents` makes them, piece by piece.
// - Normally the bytes go to a new file beside the target, which is flushed to disk and then
//   renamed over the target: the file is either the old one or the new one, never a mix.
//   The new file is private to the user until it takes the target's place; it gets the old
//   file's permission bits, owner and group, and extended attributes.
// - Where that route is impossible (a folder the user may not write to, a sticky shared
//   folder, a file mounted in place, no room for a second copy, a file whose owner or group
//   the new one cannot have) or the file has other hard links, the file is rewritten in place: its new length is reserved first, so that a full
//   disk fails before any old byte changes; then the bytes, a flush, and the cut to length.
//   Before the first byte changes, `keeper` keeps a copy of the old content, which goes once the
//   new content is whole on disk; where no copy can be kept the file is left as it is.
// - A new file gets read and write for everyone less the umask.
// - A target that is not a regular file (a device, a pipe) is written as it is.
// - Temporary files that earlier, killed saves to the same target left behind are removed.
// Failures: "path: <path>: <reason>" when the file cannot be created, opened or replaced;
// the reason alone when writing the bytes fails. Blocks on the disk.
HostResult<HostDone> writeFileSafely(const FileLocation& location, const QString& shownPath, const ByteSource& contents,
                                     const OldContentKeeper& keeper);

// The file at `path` if `scope` permits it, or the scope's refusal.
HostResult<HostDone> writeFileSafely(const FileScope& scope, const QString& path, const ByteSource& contents,
                                     const OldContentKeeper& keeper);

// The file at `path`, wherever it leads, with no access check.
HostResult<HostDone> writeFileSafely(const QString& path, const ByteSource& contents, const OldContentKeeper& keeper);

// The same for bytes at hand.
inline ByteSource bytesAtHand(QByteArrayView contents)
{
    return ByteSource([contents](const ByteSource::Sink& write) { return write(contents); });
}

inline HostResult<HostDone> writeFileSafely(const FileLocation& location, const QString& shownPath,
                                            QByteArrayView contents, const OldContentKeeper& keeper)
{
    return writeFileSafely(location, shownPath, bytesAtHand(contents), keeper);
}

inline HostResult<HostDone> writeFileSafely(const FileScope& scope, const QString& path, QByteArrayView contents,
                                            const OldContentKeeper& keeper)
{
    return writeFileSafely(scope, path, bytesAtHand(contents), keeper);
}

inline HostResult<HostDone> writeFileSafely(const QString& path, QByteArrayView contents,
                                            const OldContentKeeper& keeper)
{
    return writeFileSafely(path, bytesAtHand(contents), keeper);
}

}  // namespace vlt
