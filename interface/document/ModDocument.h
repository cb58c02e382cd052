#pragma once

#include <QList>
#include <optional>

#include "ModMeta.h"
#include "PackageRecord.h"
#include "ResearchRecord.h"

namespace vlt {

// The in-memory mod. A plain value: copying it copies everything.
// `research` is missing (not empty) for a file that had no research block;
// every reader treats a missing list like an empty one.
struct ModDocument {
    ModMeta meta;
    QList<PackageRecord> packages;
    std::optional<QList<ResearchRecord>> research;

    const QList<ResearchRecord>& researchOrEmpty() const;

    friend bool operator==(const ModDocument&, const ModDocument&) = default;
};

}  // namespace vlt
