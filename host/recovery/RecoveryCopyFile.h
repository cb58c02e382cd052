#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

#include "FormDraft.h"

namespace vlt {

// One file of the recovery folder: a mod file's text with what the program knew of it. The
// file is a few header lines, an empty line and the text's bytes exactly as the writer made
// them:
//
//   Voltaria Mod Tool recovery 2 <BLAKE2b-256 of everything after this line, in hex>
//   kind: unsaved-mod (or file-before-save)
//   changed: 2024-05-12T14:02:03.120Z
//   name: <the mod's name, percent-encoded UTF-8>
//   file: <its file's path, percent-encoded UTF-8; empty when none is known>
//   form: <the open form's draft (FormDraftText); only when a form held one>
//   text: <the text's length in bytes>
//
// The checksum covers the rest, so a file cut short, or changed by anything but this program,
// does not read back. A form line this program cannot read leaves the copy without its form.
// Copies of version 1 ("recovery 1", its checksum SHA-256, no form line) are read too.
struct RecoveryCopyFile {
    enum class Kind {
        UnsavedMod,      // the held mod, as "Save mod file" would write it
        FileBeforeSave,  // what a file held before a save rewrote it in place
    };

    Kind kind = Kind::UnsavedMod;
    QDateTime changedAt;
    QString modName;
    std::optional<QString> file;
    QByteArray text;  // UTF-8, as the writer made it
    std::optional<FormDraft> form = std::nullopt;

    friend bool operator==(const RecoveryCopyFile&, const RecoveryCopyFile&) = default;
};

// What a copy's header says of it, read without its text: enough to offer it.
struct RecoveryCopyHeader {
    RecoveryCopyFile::Kind kind = RecoveryCopyFile::Kind::UnsavedMod;
    QDateTime changedAt;
    QString modName;
    std::optional<QString> file;
    std::optional<FormDraft> form = std::nullopt;

    friend bool operator==(const RecoveryCopyHeader&, const RecoveryCopyHeader&) = default;
};

QByteArray encodeRecoveryCopyFile(const RecoveryCopyFile& copy);

// The parts of the file, for a writer that makes the text as it writes it (RecoveryCopyWriter).
inline constexpr QCryptographicHash::Algorithm RECOVERY_COPY_DIGEST = QCryptographicHash::Blake2b_256;
// The first line, for the checksum of what follows it (64 hexadecimal digits); it is always
// RECOVERY_COPY_FIRST_LINE_LENGTH bytes long.
QByteArray recoveryCopyFirstLine(QByteArrayView digestHex);
inline constexpr qsizetype RECOVERY_COPY_FIRST_LINE_LENGTH = 29 + 64 + 1;
// The header lines after the first, up to and with the empty line, for a text of `textLength`
// bytes (copy.text is not looked at). `fixedWidth`: the length is written with leading zeros to
// a width that fits any length, so that the header's size is known before the text is made.
QByteArray recoveryCopyHeader(const RecoveryCopyFile& copy, qint64 textLength, bool fixedWidth = false);

// The longest header a copy may have, its first line included.
inline constexpr qsizetype MAX_RECOVERY_HEADER_BYTES = qsizetype(1) << 20;

// True once `start`, the first bytes of a file, holds the whole header (or enough to tell it is
// no copy): decodeRecoveryCopyHeader needs no more.
bool holdsRecoveryCopyHeader(QByteArrayView start);

// The header at the start of a file of `fileSize` bytes, or why it is no copy. The checksum is
// not checked (the text is not read), but the file's size must be what the header says.
std::variant<RecoveryCopyHeader, QString> decodeRecoveryCopyHeader(QByteArrayView start, qint64 fileSize);

// The copy the bytes hold, or why they hold none (a short text for a line on standard error).
// The text is taken as it is; whether it is UTF-8 is the reader's to tell.
std::variant<RecoveryCopyFile, QString> decodeRecoveryCopyFile(QByteArrayView bytes);

}  // namespace vlt
