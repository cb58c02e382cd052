#pragma once

#include <QList>
#include <QStringView>
#include <optional>

#include "ResearchRecord.h"

namespace vlt {

// A research record found by name, with its zero-based index in the searched list.
struct ResearchMatch {
    qsizetype id = 0;
    ResearchRecord res;

    friend bool operator==(const ResearchMatch&, const ResearchMatch&) = default;
};

// The first record of `research` whose name equals `name` exactly (case counts,
// nothing trimmed). A missing or empty list finds nothing.
std::optional<ResearchMatch> findResearchByName(const std::optional<QList<ResearchRecord>>& research, QStringView name);

}  // namespace vlt
