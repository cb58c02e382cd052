#pragma once

#include <QString>
#include <functional>

namespace vlt::test {

// Runs `work` in a forked copy of the test, which may change its own limits or user without
// touching the test process, and answers the text it produced (or what went wrong).
// With `asUnprivilegedUser`, a child running as root first becomes the user "nobody", so
// that permission checks apply to it.
QString runInChild(const std::function<QString()>& work, bool asUnprivilegedUser = false);

}  // namespace vlt::test
