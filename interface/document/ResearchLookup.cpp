/*
 * Scans the list in order and returns at the first exact name match, so of several entries sharing
 * a name only the earliest is found.
 */
#include "ResearchLookup.h"

namespace vlt {

std::optional<ResearchMatch> findResearchByName(const std::optional<QList<ResearchRecord>>& research, QStringView name)
{
    if (!research)
        return std::nullopt;
    for (qsizetype i = 0; i < research->size(); ++i) {
        const ResearchRecord& record = (*research)[i];
        if (record.name == name)
            return ResearchMatch{i, record};
    }
    return std::nullopt;
}

}  // namespace vlt
