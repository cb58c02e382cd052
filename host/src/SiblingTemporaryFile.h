#pragma once

#include <QByteArray>

#include "FileDescriptor.h"

namespace vlt {

// A new file in a given folder, under a fresh hidden name, removed again when it goes out of
// scope unless it was renamed into place. Created with read and write for everyone less the umask.
class SiblingTemporaryFile {
public:
    explicit SiblingTemporaryFile(const QByteArray& folder) : folder_(folder) {}
    ~SiblingTemporaryFile();

    SiblingTemporaryFile(const SiblingTemporaryFile&) = delete;
    SiblingTemporaryFile& operator=(const SiblingTemporaryFile&) = delete;

    // Each of these answers the system's error number, 0 on success.
    int create();
    int close() { return file_.close(); }
    int renameOver(const QByteArray& target);

    int fd() const { return file_.get(); }

private:
    QByteArray folder_;
    QByteArray path_;  // empty until created
    FileDescriptor file_;
    bool renamed_ = false;
};

}  // namespace vlt
