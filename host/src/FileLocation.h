#pragma once

#include <QByteArray>

namespace vlt {

// Where a file operation that passed the access check may touch the disk: a folder by its
// resolved absolute path (no symbolic link, "." or ".." on the way) and one name in it.
// Opened along exactly that path without following links, it reaches the entry the check
// approved, or nothing.
struct FileLocation {
    QByteArray folder;
    QByteArray name;
};

}  // namespace vlt
