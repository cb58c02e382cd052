#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "FileDescriptor.h"
#include "RecoveryFolder.h"
#include "RecoveryOperations.h"

namespace vlt {

// The disk work of FolderRecovery, on a thread of its own: each call runs there, in the order it
// was asked (see FolderRecovery for what each does). What the screen's thread needs to hear comes
// back as signals.
class RecoveryWorker : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(const QString& line)>;

    RecoveryWorker(QString dataFolder, Report report) : dataFolder_(std::move(dataFolder)), report_(std::move(report))
    {
    }

    // Opens the folder, takes this instance's lock and looks for leftovers; then gives the rest
    // of the processor to the screen's thread.
    void start();
    void keep(RecoverySnapshot snapshot);
    void removeCopy();
    void discard(const QStringList& leftovers);
    void adopt(const QString& leftover);
    void read(const QString& leftover, QPromise<HostResult<Utf8Text>>& promise);
    void readBytes(const QString& leftover, QPromise<HostResult<QByteArray>>& promise);
    // A normal end: this instance's copy and lock go; nothing is written after.
    void end();

    // From any thread: a copy being written stops between two pieces.
    void stopWriting() { stopping_.store(true, std::memory_order_relaxed); }

signals:
    // The start is done: the copy this instance keeps (empty when copies are off), and what
    // ended instances left, newest first.
    void started(const QString& copyPath, const QList<RecoveryLeftover>& leftovers);
    // A leftover is no longer there to offer.
    void leftoverGone(const QString& leftover);

private:
    QList<RecoveryLeftover> listLeftovers();
    void look(const QByteArray& instance, const QList<QByteArray>& names, QList<RecoveryLeftover>& found);
    std::optional<RecoveryLeftover> offerable(const QByteArray& name);
    void moveAside(const QByteArray& name, const QString& fault) const;
    bool claim(const QString& leftover);
    void release(const QString& leftover);
    void discardOne(const QString& leftover);
    bool writes() const { return folder_ && !ended_; }
    template <typename T>
    void readInto(const QString& leftover, QPromise<HostResult<T>>& promise);

    QString dataFolder_;
    Report report_;
    std::atomic<bool> stopping_ = false;  // a normal end: a copy being written is of no more use

    std::optional<RecoveryFolder> folder_;  // none while copies are off
    QByteArray id_;
    FileDescriptor lock_;
    std::set<QString> offered_;  // each leftover offered, by its name
    // The ended instances whose leftover the user is restoring: their locks are held from the
    // read to the end of the restore. Only as many as the user started restores.
    std::map<QByteArray, FileDescriptor> claimed_;
    bool ended_ = false;
    QString lastWriteFailure_;  // said once, until a write succeeds again
};

}  // namespace vlt
