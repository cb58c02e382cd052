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

// One committed change of a mod, holding only the records it touched: at most one package,
// one research entry and the header. Applied to the document it was made from, it gives the
// changed document; reverted on that changed document, it gives back the first one exactly,
// down to a research list that was missing.
struct ModChange {
    std::optional<RecordChange<PackageRecord>> package;
    std::optional<RecordChange<ResearchRecord>> research;
    // The document had no research list until this change's entry was inserted.
    bool createsResearchList = false;
    std::optional<MetaChange> meta;

    bool isEmpty() const { return !package && !research && !meta; }

    friend bool operator==(const ModChange&, const ModChange&) = default;
};

void applyChange(ModDocument& document, const ModChange& change);
void revertChange(ModDocument& document, const ModChange& change);

}  // namespace vlt
