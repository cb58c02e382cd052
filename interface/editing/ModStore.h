#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QUndoStack>

#include "ModDocument.h"

namespace vlt {

// The one document being edited, or nothing, observable by every screen.
//
// - A new observer is called at once with the current value.
// - Every store tells the observers in the order they registered; storing the
//   held document again (publish) counts as a change.
// - Once a document is held, the store never returns to nothing.
// - A store made by an observer while others are being told is queued behind the
//   pending notifications, so every observer sees the stores in the order made.
class ModStore {
public:
    // Called with the held document, or nullptr while nothing is held. Everyone only reads
    // it: the document changes only through a ModChangeCommand pushed on history(), which
    // changes it in place and then publishes.
    using Observer = std::function<void(const ModDocument*)>;

    // Ends the observation when destroyed, whichever of the two goes first.
    class Observation {
    public:
        Observation() = default;
        Observation(Observation&&) noexcept = default;
        Observation& operator=(Observation&& other) noexcept;
        Observation(const Observation&) = delete;
        Observation& operator=(const Observation&) = delete;
        ~Observation();

    private:
        friend class ModStore;
        struct State;
        Observation(std::weak_ptr<State> state, int id) : state_(std::move(state)), id_(id) {}
        void reset();
        std::weak_ptr<State> state_;
        int id_ = 0;
    };

    ModStore();
    ModStore(const ModStore&) = delete;
    ModStore& operator=(const ModStore&) = delete;
    ~ModStore();

    [[nodiscard]] Observation observe(Observer observer);

    // Where a document handed to set() comes from.
    enum class Origin {
        Read,      // made anew, or read from `file`, which then holds it as it is
        Restored,  // from a recovery copy: `file` is the one it was read from or saved to before
    };

    // Replaces the held document; the history of the one before goes with it. `file`: the
    // document's file, if it has one.
    void set(ModDocument document, std::optional<QString> file = std::nullopt, Origin origin = Origin::Read);

    // Tells every observer that the held document changed in place. No change while nothing is held.
    void publish();

    // The held document, or nullptr while nothing is held.
    const ModDocument* document() const;

    // The changes made to the held document that can be undone and redone.
    QUndoStack& history() { return history_; }

    // The file the held document was read from or last saved to, where known.
    const std::optional<QString>& file() const { return file_; }

    // A save of the held document to `path` succeeded. `unchanged`: the document is still what
    // was written, so the history's present state is the file's; otherwise no state is.
    void markSaved(const QString& path, bool unchanged);

    // Whether a file holds the held document as it is now: it was read from that file or a save
    // of it succeeded, and the history stands where it stood then. A new or restored document is
    // not saved.
    bool isSaved() const { return saved_ && history_.isClean(); }

private:
    friend class ModChangeCommand;
    // The held document, open to change: for the history's commands alone.
    ModDocument* changeableDocument();

    std::shared_ptr<Observation::State> state_;
    QUndoStack history_;
    std::optional<QString> file_;
    bool saved_ = false;  // the held document was read from its file, or a save of it succeeded
};

}  // namespace vlt
