#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <variant>

#include "FileDescriptor.h"

namespace vlt {

// The folder the recovery copies live in, opened once and reached only through that opening:
// no symbolic link is followed into it or inside it, and nothing is written anywhere else.
// Everything it makes is readable and writable by its owner alone. Every call blocks on the
// disk; failures are the system's error numbers, or reasons as short texts.
class RecoveryFolder {
public:
    static constexpr QByteArrayView NAME = "recovery";
    // What a lock file being made is called until it is locked (see createLocked).
    static constexpr QByteArrayView NEW_LOCK_SUFFIX = ".new";

    // Opens `<dataFolder>/recovery`, making it (mode 0700) and whatever is missing of the way
    // there. The data folder's parents may be links the user (or root) set up, never another
    // user's; the data folder, which is the program's own, and the recovery folder may not be. The recovery folder must belong to
    // the user, and is made private to them when it is not. On failure, why, for one line:
    // "/home/ann/.local/share/App/recovery is a symbolic link".
    static std::variant<RecoveryFolder, QString> open(const QString& dataFolder);

    const QString& path() const { return path_; }
    QString pathOf(QByteArrayView name) const;

    // The names of everything in the folder.
    QList<QByteArray> names() const;
    bool contains(const QByteArray& name) const;

    // Why a name bears no file of this user's, as openOwnFile says.
    static constexpr QStringView OTHER_OWNER_REASON = u"it belongs to another user";

    // A new empty file `name`, locked for as long as the descriptor is open, which appears
    // under its name already locked. Nothing when it cannot be made (errno tells).
    std::optional<FileDescriptor> createLocked(const QByteArray& name) const;
    // Takes the lock of the file `name`, making it when it is missing. Nothing when another
    // process holds it, or the name is no plain file of its own.
    std::optional<FileDescriptor> claimLock(const QByteArray& name) const;

    // Puts `bytes` under `name` so that it is the old file or the new one, never a mix: they go
    // to `temporaryName` (a LockedTemporaryFile), are flushed to disk and renamed over `name`.
    // 0 or the error number, or WROTE_NOTHING (see FileWriting).
    int write(const QByteArray& name, const QByteArray& temporaryName, QByteArrayView bytes) const;
    // The same with the bytes `fill` writes to the new file, open for reading and writing as its
    // argument; `fill` answers 0 or the error number, and nothing takes the name unless it is 0.
    int write(const QByteArray& name, const QByteArray& temporaryName, const std::function<int(int fd)>& fill) const;

    // The plain file `name` of this user, opened for reading. What bears the name is looked at
    // before it is opened, so that no device is ever opened, and no link followed. Otherwise the
    // error number when the system could not open it, or what is wrong with what bears the name
    // (a link, a pipe, another user's file, more than `maxBytes`) as a short text.
    struct OwnFile {
        FileDescriptor fd;
        qint64 size = 0;
    };
    std::variant<OwnFile, int, QString> openOwnFile(const QByteArray& name, qint64 maxBytes) const;

    // The bytes of the plain file `name` of this user, at most `maxBytes` of them; otherwise as
    // openOwnFile.
    std::variant<QByteArray, int, QString> read(const QByteArray& name, qint64 maxBytes) const;

    // Its first bytes, a piece at a time, until `enough` says they are enough, the file ends or
    // `maxStart` bytes were read; and the file's size. Otherwise as openOwnFile.
    struct Start {
        QByteArray bytes;
        qint64 fileSize = 0;
    };
    std::variant<Start, int, QString> readStart(const QByteArray& name, qint64 maxBytes, qsizetype maxStart,
                                                const std::function<bool(QByteArrayView)>& enough) const;

    // 0 or the error number; a name already gone counts as removed.
    int remove(const QByteArray& name) const;
    int rename(const QByteArray& from, const QByteArray& to) const;
    // Gives `name` a name no search takes for a leftover ("<name>.damaged"), keeping what it is.
    // The new name, or nothing.
    std::optional<QByteArray> moveAside(const QByteArray& name) const;

private:
    RecoveryFolder(FileDescriptor folder, QString path) : folder_(std::move(folder)), path_(std::move(path)) {}

    FileDescriptor folder_;  // opened for reading, so that it can be listed and flushed
    QString path_;
};

}  // namespace vlt
