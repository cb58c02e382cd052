#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "FileWriting.h"

namespace vlt::recovery_names {

// Names in the recovery folder, each starting with the id of the instance, or of the save, it
// belongs to (16 lower-case hex digits): "<id>.lock", held while it runs; "<id>.vltrecovery", what
// it keeps; "<id>.vltrecovery.tmp", a copy being written; "<id>.savenote", where a save's
// temporary file is (see SaveTemporaryNotes). What bears an id whose lock nobody holds was left
// behind.
inline constexpr QByteArrayView LOCK_SUFFIX = ".lock";
inline constexpr QByteArrayView COPY_SUFFIX = ".vltrecovery";
inline constexpr QByteArrayView TEMPORARY_SUFFIX = ".tmp";
inline constexpr QByteArrayView SAVE_NOTE_SUFFIX = ".savenote";
inline constexpr qsizetype ID_LENGTH = RANDOM_NAME_DIGITS;

inline QByteArray lockName(const QByteArray& id)
{
    return id + LOCK_SUFFIX.toByteArray();
}

inline QByteArray copyName(const QByteArray& id)
{
    return id + COPY_SUFFIX.toByteArray();
}

inline QByteArray saveNoteName(const QByteArray& id)
{
    return id + SAVE_NOTE_SUFFIX.toByteArray();
}

inline QByteArray temporaryName(const QByteArray& name)
{
    return name + TEMPORARY_SUFFIX.toByteArray();
}

inline QByteArray newId()
{
    return randomNameDigits();
}

}  // namespace vlt::recovery_names
