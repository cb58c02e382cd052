#pragma once

#include <QString>

#include "HostOperations.h"

namespace vlt {

// Reads a whole file as UTF-8 text, exactly as stored: a byte-order mark stays as U+FEFF and
// line endings are left alone. Fails with "path: <path>: <reason>". Blocks on the disk.
HostResult<QString> readTextFile(const QString& path);

}  // namespace vlt
