#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "HashedName.h"
#include "ResearchRecord.h"

namespace vlt {

// Name -> index of the first research entry of that name in one list, built once so
// that pairing many packages with their entries stays linear. It answers as
// findResearchByName does for the list it was built from; a change to the list
// needs a new index, and the list must outlive it (the index holds views of its names).
class ResearchIndex {
public:
    ResearchIndex() = default;
    explicit ResearchIndex(const QList<ResearchRecord>& research);

    std::optional<qsizetype> firstIndexOf(QStringView name) const;

private:
    QHash<HashedName, qsizetype> firstIndexByName_;
};

}  // namespace vlt
