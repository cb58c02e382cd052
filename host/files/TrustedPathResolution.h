#pragma once

#include <QByteArray>
#include <variant>

#include "FileLocation.h"

namespace vlt {

// Follows `path` to where it leads, one name at a time from the root, following only symbolic
// links that belong to the user running the program or to root. Another user's link, on the
// way or as the last name, is never followed: in a folder that others may write to (such as
// /tmp) it could have been planted to lead the user's save onto a private file of theirs.
// A relative path starts from the working folder.
// Answers the folder holding the last entry, open and with its resolved path, and the entry's
// name; the name may be free (a new file), but not when a link names it (a link leading
// nowhere). Fails with the system's error number: EACCES for another user's link or a folder
// that cannot be searched, ENOENT for a missing folder or a link leading nowhere, ENOTDIR,
// ELOOP for too many links on the way.
std::variant<FileLocation, int> resolveTrustedPath(const QByteArray& path);

}  // namespace vlt
