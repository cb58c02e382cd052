#pragma once

#include <QByteArray>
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

    // Notes that a save is about to make its temporary file at `temporaryPath` (absolute, with no
    // link on the way), so that the file can be found and removed should the save be cut short.
    // The removal takes the note away; it is called once the temporary is gone or renamed. Best
    // effort: the save goes on without a note. Blocks on the disk.
    virtual Removal noteTemporary([[maybe_unused]] const QByteArray& temporaryPath) const
    {
        return [] {};
    }
};

}  // namespace vlt
