/*
 * Walks an absolute path from the root one component at a time with openat and O_NOFOLLOW, so a
 * symbolic link on the way ends the walk with the system's error. openFolderForReading reopens a
 * walk-only result for listing or flushing.
 */
#include "LinkFreeFolder.h"

#include <QList>
#include <cerrno>
#include <fcntl.h>

namespace vlt {

namespace {

// A folder opened only to be walked through needs search permission, not read permission.
#ifdef O_PATH
constexpr int WALK_FLAGS = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#else
// Without O_PATH the folder is opened for reading, which also asks for read permission.
constexpr int WALK_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#endif

}  // namespace

std::variant<FileDescriptor, int> openFolderWithoutLinks(const QByteArray& absolutePath)
{
    if (!absolutePath.startsWith('/'))
        return EINVAL;
    FileDescriptor current(::open("/", WALK_FLAGS));
    if (!current.isOpen())
        return errno;
    // Empty components from doubled or trailing slashes are skipped, and so is ".". Each opened
    // folder replaces the one before, which reset closes.
    for (const QByteArray& component : absolutePath.split('/')) {
        if (component.isEmpty() || component == ".")
            continue;
        const int next = ::openat(current.get(), component.constData(), WALK_FLAGS);
        if (next < 0)
            return errno;
        current.reset(next);
    }
    return current;
}

int openFolderForReading(int folderFd)
{
    return ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace vlt
