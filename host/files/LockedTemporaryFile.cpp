#include "LockedTemporaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "FileWriting.h"

namespace vlt {

LockedTemporaryFile::~LockedTemporaryFile()
{
    // Removed while still locked, so that no clean-up takes it for a leftover meanwhile.
    if (!name_.isEmpty())
        ::unlinkat(folderFd_, name_.constData(), 0);
    file_.close();
}

int LockedTemporaryFile::create(const QByteArray& name, mode_t mode)
{
    FileDescriptor file(
        ::openat(folderFd_, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode));
    if (!file.isOpen())
        return errno;
    if ((flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
        !stillNamed(folderFd_, name.constData(), file.get()))
        return EEXIST;  // a clean-up has it, and removes it
    file_ = std::move(file);
    name_ = name;
    return 0;
}

int LockedTemporaryFile::flush()
{
    return fsync(file_.get()) == 0 ? 0 : errno;
}

int LockedTemporaryFile::replace(const QByteArray& target)
{
    if (::renameat(folderFd_, name_.constData(), folderFd_, target.constData()) != 0)
        return errno;
    name_.clear();
    syncFolder(folderFd_);
    return 0;
}

}  // namespace vlt
