#pragma once

#include <QByteArray>
#include <sys/types.h>

#include "FileDescriptor.h"

namespace vlt {

// A new file in a folder that becomes another name's file once it is whole: it is made under a
// name of its own, written, flushed to disk and renamed over its target, and the folder is
// flushed so that the rename lasts. It is locked while it lives, so that a clean-up can tell the
// leftover of a program that ended while writing (its lock went with it) from a file still being
// written. Removed when it goes out of scope unless it took its target's name.
class LockedTemporaryFile {
public:
    // `folderFd` must stay open while this object lives.
    explicit LockedTemporaryFile(int folderFd) : folderFd_(folderFd) {}
    ~LockedTemporaryFile();

    LockedTemporaryFile(const LockedTemporaryFile&) = delete;
    LockedTemporaryFile& operator=(const LockedTemporaryFile&) = delete;

    // Each of these answers the system's error number, 0 on success.

    // Makes the file `name`, which must not exist yet, for reading and writing; `mode` is given
    // to the kernel, which takes the umask off. Until it is locked, a clean-up may take the new
    // file for a leftover: it is ours only once it is locked and still bears its name, else
    // EEXIST, as for a name already taken. Some file systems have no locks; there the file is
    // merely never taken for a leftover.
    int create(const QByteArray& name, mode_t mode);
    int fd() const { return file_.get(); }

    // Flushes the file's bytes to disk.
    int flush();
    // Renames the file over `target` and flushes the folder.
    int replace(const QByteArray& target);

private:
    int folderFd_;
    QByteArray name_;  // empty until created, and once renamed
    FileDescriptor file_;
};

}  // namespace vlt
