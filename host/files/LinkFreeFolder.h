#pragma once

#include <QByteArray>
#include <variant>

#include "FileDescriptor.h"

namespace vlt {

// Opens the folder at `absolutePath` one component at a time, following no symbolic link on
// the way. What is opened is then exactly what that path named when the access check resolved
// it: a component swapped for a link since then makes the open fail instead of leading
// elsewhere. The descriptor serves as the base of the *at calls (it may not be readable).
// Answers the system's error number on failure.
std::variant<FileDescriptor, int> openFolderWithoutLinks(const QByteArray& absolutePath);

// A descriptor of the same folder that can be read, listed and flushed. -1 (errno set) if not.
int openFolderForReading(int folderFd);

}  // namespace vlt
