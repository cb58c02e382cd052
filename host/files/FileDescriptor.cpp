#include "FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace vlt {

FileDescriptor::~FileDescriptor()
{
    close();
}

int FileDescriptor::close()
{
    if (fd_ < 0)
        return 0;
    // Not retried on EINTR: the descriptor is released either way.
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

}  // namespace vlt
