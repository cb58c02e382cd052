#include "ResearchIndex.h"

namespace vlt {

ResearchIndex::ResearchIndex(const QList<ResearchRecord>& research)
{
    firstIndexByName_.reserve(research.size());
    // From the last entry back, so that of the entries sharing a name, the first is kept.
    for (qsizetype i = research.size() - 1; i >= 0; --i)
        firstIndexByName_.insert(HashedName(research[i].name), i);
}

std::optional<qsizetype> ResearchIndex::firstIndexOf(QStringView name) const
{
    const auto found = firstIndexByName_.constFind(HashedName(name));
    if (found == firstIndexByName_.constEnd())
        return std::nullopt;
    return *found;
}

}  // namespace vlt
