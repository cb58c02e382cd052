#pragma once

#include <QUndoCommand>

#include "ModChange.h"

namespace vlt {

class ModStore;

// One step of the held mod's history: applies its change to the store's document when done
// (and when first pushed), reverts it when undone, and each time tells the store's observers.
class ModChangeCommand : public QUndoCommand {
public:
    ModChangeCommand(ModStore& store, const QString& text, ModChange change);

    void redo() override;
    void undo() override;

    const ModChange& change() const { return change_; }

private:
    ModStore& store_;
    ModChange change_;
};

}  // namespace vlt
