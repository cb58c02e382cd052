#pragma once

#include <QString>

#include "FileLocation.h"
#include "HostOperations.h"
#include "Utf8Text.h"

namespace vlt {

class FileScope;

// Far more than any mod file, far less than what would exhaust memory.
inline constexpr qint64 MAX_TEXT_FILE_BYTES = qint64(256) << 20;

// Reads a whole file as UTF-8 text, exactly as stored: a byte-order mark stays and line endings
// are left alone. The bytes come in pieces of a few MiB cut after a line feed. Only a regular file is read (a folder, pipe, socket or device
// is refused before a byte is read), only up to `maxBytes`, and bytes that are not UTF-8 end
// the read where they show. Fails with "path: <shownPath>: <reason>". Blocks on the disk.
HostResult<Utf8Text> readTextFile(const FileLocation& location, const QString& shownPath,
                                  qint64 maxBytes = MAX_TEXT_FILE_BYTES);

// The file at `path` if `scope` permits it, or the scope's refusal.
HostResult<Utf8Text> readTextFile(const FileScope& scope, const QString& path);

// What the open `fd` (standard input, a pipe) gives until its end, read as a file is: UTF-8 only,
// at most `maxBytes`, in the same pieces. Blocks until the writer is done.
HostResult<Utf8Text> readTextStream(int fd, const QString& shownPath, qint64 maxBytes = MAX_TEXT_FILE_BYTES);

// The file at `path`, wherever it leads, with no access check.
HostResult<Utf8Text> readTextFile(const QString& path);

// `bytes`, which are UTF-8, copied into the pieces the reading of a file of them makes: a reader
// can then let each piece go once past it.
Utf8Text inPieces(QByteArrayView bytes);

}  // namespace vlt
