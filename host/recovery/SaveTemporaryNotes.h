#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace vlt {

class RecoveryFolder;

// A save writes a temporary file beside its target (see SiblingTemporaryFile); killed, it would
// leave that file there, as big as the mod. So before the temporary is made, its path is noted in
// the recovery folder ("<id>.savenote", beside "<id>.lock", which the save holds), where every
// start looks: a note whose save is gone has its temporary removed, if it is still that save's
// temporary file and the user's own.

// Notes `temporaryPath` (absolute, with no link on the way) in the recovery folder of
// `dataFolder`. Answers what takes the note away once the temporary is gone or renamed; a note
// that cannot be made takes nothing away, and the save goes on without it. Blocks on the disk.
std::function<void()> noteSaveTemporary(const QString& dataFolder, const QByteArray& temporaryPath);

// Removes the temporary file the note `noteName` names, if it is still a save's temporary, of
// this user, that no save holds. The note itself stays (its instance's lock decides about it).
void removeSaveTemporary(const RecoveryFolder& folder, const QByteArray& noteName);

}  // namespace vlt
