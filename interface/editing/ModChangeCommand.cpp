/*
 * Applies or reverts its ModChange on the store's document in place, then tells the observers;
 * while the store holds nothing, both redo and undo do nothing.
 */
#include "ModChangeCommand.h"

#include "ModStore.h"

namespace vlt {

ModChangeCommand::ModChangeCommand(ModStore& store, const QString& text, ModChange change)
    : QUndoCommand(text), store_(store), change_(std::move(change))
{
}

void ModChangeCommand::redo()
{
    if (ModDocument* document = store_.changeableDocument()) {
        applyChange(*document, change_);
        store_.publish();
    }
}

void ModChangeCommand::undo()
{
    if (ModDocument* document = store_.changeableDocument()) {
        revertChange(*document, change_);
        store_.publish();
    }
}

}  // namespace vlt
