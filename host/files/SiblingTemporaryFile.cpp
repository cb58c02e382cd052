#include "SiblingTemporaryFile.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vlt {

namespace {

constexpr int NAME_ATTEMPTS = 64;
constexpr qsizetype RANDOM_DIGITS = 16;
constexpr qsizetype LONGEST_NAME = 255;  // what common file systems allow for one name
constexpr char MARK[] = ".vltsave-";

// "." + target name + MARK, with the target name cut short (never inside a character) where
// the whole temporary name would otherwise be too long for the file system.
QByteArray namePrefix(const QByteArray& targetName)
{
    const qsizetype room = LONGEST_NAME - 1 - qsizetype(sizeof MARK - 1) - RANDOM_DIGITS;
    qsizetype kept = std::min(targetName.size(), room);
    while (kept > 0 && kept < targetName.size() && (uchar(targetName[kept]) & 0xC0) == 0x80)
        --kept;
    return '.' + targetName.left(kept) + MARK;
}

bool isRandomPart(QByteArrayView text)
{
    if (text.size() != RANDOM_DIGITS)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Whether `name` in the folder is still the file open as `fd`.
bool stillNamed(int folderFd, const char* name, int fd)
{
    struct stat named {};
    struct stat opened {};
    return fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// Removes `name` if it is a temporary file of ours that no save holds any longer.
void removeUnheld(int folderFd, const char* name)
{
    struct stat info {};
    if (fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid())
        return;
    const FileDescriptor file(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen() || flock(file.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(folderFd, name, file.get()))
        return;
    ::unlinkat(folderFd, name, 0);
}

}  // namespace

SiblingTemporaryFile::~SiblingTemporaryFile()
{
    // Removed while still locked, so no other save takes it for a leftover meanwhile.
    if (!name_.isEmpty() && !renamed_)
        ::unlinkat(folderFd_, name_.constData(), 0);
    file_.close();
}

int SiblingTemporaryFile::create(mode_t mode, const std::function<void(const QByteArray& name)>& beforeCreating)
{
    const QByteArray prefix = namePrefix(targetName_);
    int error = EEXIST;
    for (int attempt = 0; attempt < NAME_ATTEMPTS && error == EEXIST; ++attempt) {
        const QByteArray candidate =
            prefix +
            QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(RANDOM_DIGITS, '0');
        if (beforeCreating)
            beforeCreating(candidate);
        FileDescriptor file(::openat(folderFd_, candidate.constData(),
                                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode));
        if (!file.isOpen()) {
            error = errno;
            continue;
        }
        // Until it is locked, another save's clean-up may take the new file for a leftover. The
        // file is ours only once it is locked and still bears its name; otherwise that clean-up
        // has it (and removes it), and another name is tried. Some file systems have no locks;
        // there the file is merely never taken for a leftover.
        if ((flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
            !stillNamed(folderFd_, candidate.constData(), file.get())) {
            error = EEXIST;
            continue;
        }
        file_ = std::move(file);
        name_ = candidate;
        return 0;
    }
    return error;
}

int SiblingTemporaryFile::renameOverTarget()
{
    if (::renameat(folderFd_, name_.constData(), folderFd_, targetName_.constData()) != 0)
        return errno;
    renamed_ = true;
    return 0;
}

void SiblingTemporaryFile::removeLeftovers(int folderFd, const QByteArray& targetName)
{
    const int listingFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0)
        return;
    DIR* listing = fdopendir(listingFd);
    if (listing == nullptr) {
        ::close(listingFd);
        return;
    }
    const QByteArray prefix = namePrefix(targetName);
    while (const dirent* entry = readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name.startsWith(prefix) && isRandomPart(name.sliced(prefix.size())))
            removeUnheld(folderFd, entry->d_name);
    }
    closedir(listing);
}

bool SiblingTemporaryFile::isTemporaryName(QByteArrayView name)
{
    const qsizetype mark = name.lastIndexOf(QByteArrayView(MARK));
    return name.startsWith('.') && mark > 1 && isRandomPart(name.sliced(mark + qsizetype(sizeof MARK - 1)));
}

void SiblingTemporaryFile::removeIfLeftOver(int folderFd, const QByteArray& name)
{
    if (isTemporaryName(name) && !name.contains('/'))
        removeUnheld(folderFd, name.constData());
}

}  // namespace vlt
