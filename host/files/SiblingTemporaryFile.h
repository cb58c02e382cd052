#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <sys/types.h>

#include "FileDescriptor.h"

namespace vlt {

// A new file beside a target, in the target's folder, named after the target so that anyone
// can tell what it is: "." + target name + ".vltsave-" + 16 hex digits. It is locked while it
// lives, so a later save can tell the leftover of a save that never finished (its process is
// gone, and with it the lock) from a save still under way. Removed when it goes out of scope
// unless it was renamed over the target.
class SiblingTemporaryFile {
public:
    // `folderFd` is the target's folder; it must stay open while this object lives.
    SiblingTemporaryFile(int folderFd, const QByteArray& targetName) : folderFd_(folderFd), targetName_(targetName) {}
    ~SiblingTemporaryFile();

    SiblingTemporaryFile(const SiblingTemporaryFile&) = delete;
    SiblingTemporaryFile& operator=(const SiblingTemporaryFile&) = delete;

    // Each of these answers the system's error number, 0 on success.
    // `mode` is given to the kernel, which takes the umask off. `beforeCreating` hears each
    // name just before a file of that name is made.
    int create(mode_t mode, const std::function<void(const QByteArray& name)>& beforeCreating = {});
    int renameOverTarget();

    int fd() const { return file_.get(); }

    // Removes from the folder what earlier saves to `targetName` left behind: files named like
    // their temporary files, owned by this user, whose lock nobody holds. Best effort.
    static void removeLeftovers(int folderFd, const QByteArray& targetName);

    // Whether `name` is named as a temporary file of some save is.
    static bool isTemporaryName(QByteArrayView name);
    // Removes `name` from the folder if it is such a file, owned by this user, whose lock nobody
    // holds.
    static void removeIfLeftOver(int folderFd, const QByteArray& name);

private:
    int folderFd_;
    QByteArray targetName_;
    QByteArray name_;  // empty until created
    FileDescriptor file_;
    bool renamed_ = false;
};

}  // namespace vlt
