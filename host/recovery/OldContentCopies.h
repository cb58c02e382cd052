#pragma once

#include <QString>

#include "OldContentKeeper.h"

namespace vlt {

// Keeps the old content of a file rewritten in place beside the recovery copies of the user's
// data folder (see RecoveryFolder), as a copy of its own kind ("file-before-save") under an id of
// its own whose lock the save holds: a save cut short leaves it unlocked, and the next start
// offers it as any leftover. The copy is whole on disk before the file's first byte changes.
// The temporary file of a save that replaces a file is noted there too.
class OldContentCopies : public OldContentKeeper {
public:
    explicit OldContentCopies(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

    std::variant<Removal, QString> keep(int fd, const QString& path) const override;
    // In the same folder (see SaveTemporaryNotes).
    Removal noteTemporary(const QByteArray& temporaryPath) const override;

private:
    QString dataFolder_;
};

}  // namespace vlt
