#include "ModChange.h"

#include <algorithm>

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

// Puts the group's records in at their indexes, in one pass. Indexes past the list's end (the
// list lost records since) put the rest at the end.
template <typename Record>
void insertGroup(QList<Record>& list, const RecordGroup<Record>& group)
{
    const qsizetype count = std::min(group.indexes.size(), group.records.size());
    if (count == 0)
        return;
    QList<Record> merged;
    merged.reserve(list.size() + count);
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count; ++i) {
        while (merged.size() < group.indexes[i] && kept < list.size())
            merged.append(std::move(list[kept++]));
        merged.append(group.records[i]);
    }
    while (kept < list.size())
        merged.append(std::move(list[kept++]));
    list = std::move(merged);
}

// Takes the group's records out from their indexes, in one pass. An index the list cannot
// have is passed over.
template <typename Record>
void removeGroup(QList<Record>& list, const RecordGroup<Record>& group)
{
    if (group.indexes.isEmpty())
        return;
    qsizetype write = 0;
    qsizetype next = 0;
    for (qsizetype read = 0; read < list.size(); ++read) {
        while (next < group.indexes.size() && group.indexes[next] < read)
            ++next;
        if (next < group.indexes.size() && group.indexes[next] == read)
            continue;
        if (write != read)
            list[write] = std::move(list[read]);
        ++write;
    }
    list.resize(write);
}

template <typename Record>
void swapGroup(QList<Record>& list, const RecordGroup<Record>& group, bool forward)
{
    if (group.inserted == forward)
        insertGroup(list, group);
    else
        removeGroup(list, group);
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
    if (change.packageGroup)
        swapGroup(document.packages, *change.packageGroup, true);
    if (change.researchGroup) {
        if (!document.research)
            document.research.emplace();
        swapGroup(*document.research, *change.researchGroup, true);
    }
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
    if (change.packageGroup)
        swapGroup(document.packages, *change.packageGroup, false);
    if (change.researchGroup && document.research) {
        swapGroup(*document.research, *change.researchGroup, false);
        if (change.createsResearchList && document.research->isEmpty())
            document.research.reset();
    }
}

}  // namespace vlt
