#pragma once

#include <QString>
#include <functional>
#include <variant>

namespace vlt {

// Keeps a copy of a file's old content while a save rewrites the file in place, so that a save
// cut short (a kill, a power loss) leaves either the old content or the new one to be had.
class OldContentKeeper {
public:
    virtual ~OldContentKeeper() = default;

    // Takes the copy away again: the new content is whole and on disk. Let go without being
    // called, it leaves the copy for the next start to offer.
    using Removal = std::function<void()>;

    // Copies everything the regular file open for reading as `fd` holds (with pread: its offset
    // stays where it is) and flushes the copy to disk, readable by the user alone. `path` is the
    // file as the user named it. Or why no copy could be kept, as a short text. Blocks on the disk.
    virtual std::variant<Removal, QString> keep(int fd, const QString& path) const = 0;
};

}  // namespace vlt
