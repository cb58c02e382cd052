#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "FormDraft.h"
#include "HostOperations.h"

namespace vlt {

// What the program keeps of the held mod so that a crash, a kill or a power loss does not take
// it: the text "Save mod file" would write, when the mod last changed, its file, and what an open
// form holds that is not committed yet.
struct RecoverySnapshot {
    // Makes the mod file's text as UTF-8. Called once, on a worker thread: making the text of a
    // big mod takes longer than the screen may wait.
    FileBytes text;
    QString modName;
    QDateTime changedAt;
    std::optional<QString> file;  // the file it was loaded from or last saved to, where known
    std::optional<FormDraft> form = std::nullopt;
};

// What an instance of the program that did not end normally left behind.
struct RecoveryLeftover {
    enum class Kind {
        UnsavedMod,      // the copy of a mod held when the instance ended
        FileBeforeSave,  // what a file held before a save, cut short, rewrote it in place
    };

    QString id;  // names the leftover in the calls below
    Kind kind = Kind::UnsavedMod;
    QString modName;
    QDateTime changedAt;
    std::optional<QString> file;
    std::optional<FormDraft> form = std::nullopt;  // the form that was open, with what it held

    friend bool operator==(const RecoveryLeftover&, const RecoveryLeftover&) = default;
};

// Everything the screens may ask of the recovery folder, where each running instance keeps its
// own copy of the held mod and finds what earlier instances left. Calls made on the UI thread
// return at once; the disk is used on a worker thread, in the order of the calls.
class RecoveryOperations {
public:
    virtual ~RecoveryOperations() = default;

    // Replaces this instance's copy. A snapshot still waiting for the disk is superseded.
    virtual void keepCopy(RecoverySnapshot snapshot) = 0;
    // Removes this instance's copy, and any snapshot still waiting for the disk.
    virtual void removeCopy() = 0;

    // What earlier instances left, newest first: each one whose instance is no longer running,
    // that reads back whole, and that no other running instance offers.
    virtual QList<RecoveryLeftover> leftovers() const = 0;
    // Runs `changed` on the UI thread whenever leftovers() changes, while `receiver` lives.
    virtual void watchLeftovers(QObject* receiver, std::function<void()> changed) = 0;
    // The leftover's mod file text, read back as a chosen file is read: same limits, strict
    // UTF-8. A failure is a plain text to show.
    virtual HostFuture<Utf8Text> readLeftover(const QString& id) = 0;
    // The leftover's bytes exactly as they were kept (a file's old content need not be a mod).
    virtual HostFuture<QByteArray> readLeftoverBytes(const QString& id) = 0;
    // Deletes the leftover.
    virtual void discardLeftover(const QString& id) = 0;
    // Deletes these leftovers, all at once.
    virtual void discardLeftovers(const QStringList& ids) = 0;
    // The leftover has been restored: it becomes this instance's copy, in place of its own.
    virtual void adoptLeftover(const QString& id) = 0;
};

}  // namespace vlt
