#pragma once

#include <QByteArray>

#include "FileDescriptor.h"

namespace vlt {

// Where a file operation that passed the access check touches the disk: the folder, opened
// while its path was resolved, and one name in it. The check judged exactly this folder's
// path; the operation opens the name from the open folder without following a link, so it
// reaches the entry the check approved, or nothing.
struct FileLocation {
    FileDescriptor folder;  // may serve only as the base of *at calls, not for reading
    QByteArray folderPath;  // absolute, without links, "." or ".." on the way
    QByteArray name;        // "." for the root folder itself

    QByteArray path() const
    {
        if (name == ".")
            return folderPath;
        return folderPath.endsWith('/') ? folderPath + name : folderPath + '/' + name;
    }
};

}  // namespace vlt
