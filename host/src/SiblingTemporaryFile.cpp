#include "SiblingTemporaryFile.h"

#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vlt {

namespace {

constexpr int NAME_ATTEMPTS = 64;
constexpr mode_t NEW_FILE_MODE = 0666;  // the kernel takes the umask off

}  // namespace

SiblingTemporaryFile::~SiblingTemporaryFile()
{
    file_.close();
    if (!path_.isEmpty() && !renamed_)
        ::unlink(path_.constData());
}

int SiblingTemporaryFile::create()
{
    int error = EEXIST;
    for (int attempt = 0; attempt < NAME_ATTEMPTS && error == EEXIST; ++attempt) {
        // A short name of its own: a long target name must not push it past the system's limit.
        const QByteArray candidate =
            folder_ + "/.vltmod-save-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        const int fd =
            ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, NEW_FILE_MODE);
        if (fd >= 0) {
            file_.reset(fd);
            path_ = candidate;
            return 0;
        }
        error = errno;
    }
    return error;
}

int SiblingTemporaryFile::renameOver(const QByteArray& target)
{
    if (::rename(path_.constData(), target.constData()) != 0)
        return errno;
    renamed_ = true;
    return 0;
}

}  // namespace vlt
