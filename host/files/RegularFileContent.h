#pragma once

#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include <variant>

namespace vlt {

// Everything the regular file open as `fd` (whose `fstat` is `info`) holds, read from its start
// without moving its offset, and at most `maxBytes`. Or the system's error number of a failed
// read, or why it was not read: not a regular file, or larger than `maxBytes` (also when it grows
// past them while read).
std::variant<QByteArray, int, QString> regularFileContent(int fd, const struct stat& info, qint64 maxBytes);

}  // namespace vlt
