#pragma once

#include <QByteArrayView>
#include <QString>

#include "HostOperations.h"

namespace vlt {

// Replaces a file's content without ever leaving it half written: the bytes go to a new
// file in the same folder, which is flushed to disk and then renamed over the target.
// On any failure the temporary file is removed and the target is exactly as it was.
// - An existing file keeps its permission bits (and, where allowed, its owner); a new one
//   gets read and write for everyone less the umask.
// - A symbolic link stays a link: the file it points to is replaced.
// - A target that is not a regular file (a device, a pipe) is written in place.
// Failures: "path: <path>: <reason>" when the file cannot be created, opened or replaced;
// the reason alone when writing the bytes fails. Blocks on the disk.
HostResult<HostDone> writeFileAtomically(const QString& path, QByteArrayView contents);

}  // namespace vlt
