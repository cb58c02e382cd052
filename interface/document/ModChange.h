#pragma once

#include <QList>
#include <optional>

#include "ModDocument.h"

namespace vlt {

// One record of a list as a change left it: replaced (before and after), inserted (after
// only) or removed (before only), at `index`.
template <typename Record>
struct RecordChange {
    qsizetype index = 0;
    std::optional<Record> before;
    std::optional<Record> after;

    friend bool operator==(const RecordChange&, const RecordChange&) = default;
};

// A header replaced by another.
struct MetaChange {
    ModMeta before;
    ModMeta after;

    friend bool operator==(const MetaChange&, const MetaChange&) = default;
};

// Several records of a list put in (`inserted`) or taken out together: `records[i]` stands at
// `indexes[i]` in the list that holds them all, the indexes ascending. Applying or reverting
// it costs one pass over the list, however many records it holds.
template <typename Record>
struct RecordGroup {
    QList<qsizetype> indexes;
    QList<Record> records;
    bool inserted = false;

    friend bool operator==(const RecordGroup&, const RecordGroup&) = default;
};

// The same records put back where they were taken from, or taken out again.
template <typename Record>
RecordGroup<Record> reversed(RecordGroup<Record> group)
{
    group.inserted = !group.inserted;
    return group;
}

// One committed change of a mod, holding only the records it touched: one package, one
// research entry and the header, or groups of packages and research entries. Applied to the document it was made from, it gives the
// changed document; reverted on that changed document, it gives back the first one exactly,
// down to a research list that was missing.
struct ModChange {
    std::optional<RecordChange<PackageRecord>> package;
    std::optional<RecordChange<ResearchRecord>> research;
    // The document had no research list until this change's entry was inserted.
    bool createsResearchList = false;
    std::optional<MetaChange> meta;
    std::optional<RecordGroup<PackageRecord>> packageGroup;
    std::optional<RecordGroup<ResearchRecord>> researchGroup;

    bool isEmpty() const { return !package && !research && !meta && !packageGroup && !researchGroup; }

    friend bool operator==(const ModChange&, const ModChange&) = default;
};

void applyChange(ModDocument& document, const ModChange& change);
void revertChange(ModDocument& document, const ModChange& change);

}  // namespace vlt
