#include "ResearchIndex.h"

namespace vlt {

ResearchIndex::ResearchIndex(const QList<ResearchRecord>& research)
{
    firstIndexByName_.reserve(research.size());
    for (qsizetype i = 0; i < research.size(); ++i)
        if (!firstIndexByName_.contains(research[i].name))
            firstIndexByName_.insert(research[i].name, i);
}

std::optional<qsizetype> ResearchIndex::firstIndexOf(QStringView name) const
{
    const auto found = firstIndexByName_.constFind(name.toString());
    if (found == firstIndexByName_.constEnd())
        return std::nullopt;
    return *found;
}

}  // namespace vlt
