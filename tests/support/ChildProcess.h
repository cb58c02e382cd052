#pragma once

#include <QString>
#include <functional>
#include <sys/types.h>
#include <vector>

namespace vlt::test {

// Runs `work` in a forked copy of the test, which may change its own limits or user without
// touching the test process, and answers the text it produced (or what went wrong).
// With `asUnprivilegedUser`, a child running as root first becomes the user "nobody", so
// that permission checks apply to it.
QString runInChild(const std::function<QString()>& work, bool asUnprivilegedUser = false);

// A user a child of root becomes: any ids will do, they need no entry in the user database.
struct ChildUser {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups = {};  // besides `gid`
};

// As runInChild, with the child turned into `user` (for good: real, effective and saved ids)
// before it works. Only root can do this; check geteuid() first.
QString runInChildAs(const ChildUser& user, const std::function<QString()>& work);

}  // namespace vlt::test
