#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <optional>

#include "ModStore.h"

namespace vlt {

class RecoveryOperations;
struct RecoveryLeftover;

// Keeps the recovery copy of the held mod in step with it: a new mod, a load and every
// published change are written within about a second, a burst of changes once; a mod that a
// file holds as it is has no copy. The screen's thread only notes the change and, when the
// delay ends, takes a snapshot of the document (its lists are shared, not copied); the text is
// made and written on the host's worker. Also what the screens reach the leftovers through.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // From the first change of a burst to its snapshot.
    static constexpr int DELAY_MS = 800;

    RecoveryKeeper(ModStore& store, RecoveryOperations& operations, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    RecoveryOperations& operations() { return operations_; }

    // The next document stored is `leftover`, restored: it becomes this instance's copy and keeps
    // the time of its last change.
    void restoring(const RecoveryLeftover& leftover);

    // Whether a change waits for its snapshot.
    bool pending() const { return delay_.isActive(); }
    // Ends the delay now: the snapshot is taken, or the copy removed, at once.
    void keepNow();

private:
    void noteChange();

    ModStore& store_;
    RecoveryOperations& operations_;
    QTimer delay_;
    QDateTime changedAt_;
    std::optional<QDateTime> restoredChangedAt_;  // for the document about to be stored
    ModStore::Observation observation_;
};

}  // namespace vlt
