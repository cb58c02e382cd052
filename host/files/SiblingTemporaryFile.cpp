#include "SiblingTemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "FileWriting.h"

namespace vlt {

namespace {

constexpr int NAME_ATTEMPTS = 64;
constexpr qsizetype LONGEST_NAME = 255;  // what common file systems allow for one name
constexpr char MARK[] = ".vltsave-";

// "." + target name + MARK, with the target name cut short (never inside a character) where
// the whole temporary name would otherwise be too long for the file system.
QByteArray namePrefix(const QByteArray& targetName)
{
    const qsizetype room = LONGEST_NAME - 1 - qsizetype(sizeof MARK - 1) - RANDOM_NAME_DIGITS;
    qsizetype kept = std::min(targetName.size(), room);
    while (kept > 0 && kept < targetName.size() && (uchar(targetName[kept]) & 0xC0) == 0x80)
        --kept;
    return '.' + targetName.left(kept) + MARK;
}

// Removes `name` if it is a temporary file of ours that no save holds any longer.
void removeUnheld(int folderFd, const char* name)
{
    // Removed while locked: a save that has just made it and takes the lock after this finds
    // the name gone, and makes another.
    const FileDescriptor held = lockUnheldFile(folderFd, name, O_RDONLY);
    if (held.isOpen())
        ::unlinkat(folderFd, name, 0);
}

}  // namespace

int SiblingTemporaryFile::create(mode_t mode, const std::function<void(const QByteArray& name)>& beforeCreating)
{
    const QByteArray prefix = namePrefix(targetName_);
    int error = EEXIST;
    for (int attempt = 0; attempt < NAME_ATTEMPTS && error == EEXIST; ++attempt) {
        const QByteArray candidate = prefix + randomNameDigits();
        if (beforeCreating)
            beforeCreating(candidate);
        error = file_.create(candidate, mode);
    }
    return error;
}

void SiblingTemporaryFile::removeLeftovers(int folderFd, const QByteArray& targetName)
{
    const QByteArray prefix = namePrefix(targetName);
    for (const QByteArray& name : namesInFolder(folderFd)) {
        if (name.startsWith(prefix) && isRandomNameDigits(QByteArrayView(name).sliced(prefix.size())))
            removeUnheld(folderFd, name.constData());
    }
}

bool SiblingTemporaryFile::isTemporaryName(QByteArrayView name)
{
    const qsizetype mark = name.lastIndexOf(QByteArrayView(MARK));
    return name.startsWith('.') && mark > 1 && isRandomNameDigits(name.sliced(mark + qsizetype(sizeof MARK - 1)));
}

void SiblingTemporaryFile::removeIfLeftOver(int folderFd, const QByteArray& name)
{
    if (isTemporaryName(name) && !name.contains('/'))
        removeUnheld(folderFd, name.constData());
}

}  // namespace vlt
