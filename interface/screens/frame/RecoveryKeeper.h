#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <optional>
#include <utility>

#include "FormDraft.h"

#include "ModStore.h"

namespace vlt {

class RecoveryOperations;
struct RecoveryLeftover;

// Keeps the recovery copy of the held mod in step with it: a new mod and every published change
// are written within about a second, a burst of changes once. A mod that a file holds as it is
// (as loaded, as last saved, or undone back to either) has no copy; a restored one keeps the copy
// it came from until it changes. The screen's thread only notes the change and, when the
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
    // the time of its last change, and the form it held waits for the editor (restoredForm).
    void restoring(const RecoveryLeftover& leftover);

    // What the open form holds that is not committed, kept with the document; nothing once the
    // form closes, or while it holds what it was handed.
    void setFormDraft(std::optional<FormDraft> draft);
    const std::optional<FormDraft>& formDraft() const { return formDraft_; }
    // The form the copy last restored held, handed out once: the editor opens it again.
    std::optional<FormDraft> takeRestoredForm() { return std::exchange(restoredForm_, std::nullopt); }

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
    bool restoredCopyHoldsIt_ = false;            // its copy holds it as it will be stored
    bool copyHoldsIt_ = false;                    // the held document is the restored copy's, unchanged
    std::optional<FormDraft> formDraft_;
    std::optional<FormDraft> restoredForm_;
    ModStore::Observation observation_;
};

}  // namespace vlt
