#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <sys/types.h>

#include "LockedTemporaryFile.h"

namespace vlt {

// A new file beside a target, in the target's folder, named after the target so that anyone
// can tell what it is: "." + target name + ".vltsave-" + 16 hex digits. It is a
// LockedTemporaryFile, so a later save can tell the leftover of a save that never finished (its
// process is gone, and with it the lock) from a save still under way.
class SiblingTemporaryFile {
public:
    // `folderFd` is the target's folder; it must stay open while this object lives.
    SiblingTemporaryFile(int folderFd, const QByteArray& targetName) : file_(folderFd), targetName_(targetName) {}

    SiblingTemporaryFile(const SiblingTemporaryFile&) = delete;
    SiblingTemporaryFile& operator=(const SiblingTemporaryFile&) = delete;

    // Each of these answers the system's error number, 0 on success.
    // `mode` is given to the kernel, which takes the umask off. `beforeCreating` hears each
    // name just before a file of that name is made.
    int create(mode_t mode, const std::function<void(const QByteArray& name)>& beforeCreating = {});
    // Flushes the file to disk.
    int flush() { return file_.flush(); }
    // Renames it over the target, and makes that last.
    int replaceTarget() { return file_.replace(targetName_); }

    int fd() const { return file_.fd(); }

    // Removes from the folder what earlier saves to `targetName` left behind: files named like
    // their temporary files, owned by this user, whose lock nobody holds. Best effort.
    static void removeLeftovers(int folderFd, const QByteArray& targetName);

    // Whether `name` is named as a temporary file of some save is.
    static bool isTemporaryName(QByteArrayView name);
    // Removes `name` from the folder if it is such a file, owned by this user, whose lock nobody
    // holds.
    static void removeIfLeftOver(int folderFd, const QByteArray& name);

private:
    LockedTemporaryFile file_;
    QByteArray targetName_;
};

}  // namespace vlt
