#include "ModChange.h"

namespace vlt {

namespace {

// Puts `to` where `from` stands: replaces, inserts or removes the record at the change's index.
// A change is only ever applied to the list it was made from; an index that list cannot have
// leaves it alone rather than reach outside it.
template <typename Record>
void swapRecord(QList<Record>& list, qsizetype index, const std::optional<Record>& from,
                const std::optional<Record>& to)
{
    const qsizetype last = from ? list.size() - 1 : list.size();
    if (index < 0 || index > last)
        return;
    if (from && to)
        list[index] = *to;
    else if (to)
        list.insert(index, *to);
    else if (from)
        list.removeAt(index);
}

}  // namespace

void applyChange(ModDocument& document, const ModChange& change)
{
    if (change.package)
        swapRecord(document.packages, change.package->index, change.package->before, change.package->after);
    if (change.research) {
        if (!document.research)
            document.research.emplace();
        swapRecord(*document.research, change.research->index, change.research->before, change.research->after);
    }
    if (change.meta)
        document.meta = change.meta->after;
}

void revertChange(ModDocument& document, const ModChange& change)
{
    if (change.package)
        swapRecord(document.packages, change.package->index, change.package->after, change.package->before);
    if (change.research && document.research) {
        swapRecord(*document.research, change.research->index, change.research->after, change.research->before);
        if (change.createsResearchList && document.research->isEmpty())
            document.research.reset();
    }
    if (change.meta)
        document.meta = change.meta->before;
}

}  // namespace vlt
