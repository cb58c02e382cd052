#pragma once

#include <QString>
#include <optional>

#include "PackageRecord.h"
#include "ResearchRecord.h"

namespace vlt {

// What the package form holds: its working copies of the package and of its research entry, and
// the parts the name is composed of. A number field the user left empty holds NaN, as does a
// number a file left out; one too large for a double holds an infinity of its sign.
struct PackageDraft {
    PackageRecord package;
    std::optional<ResearchRecord> research;
    QString packageType;
    QString packageName;
    std::optional<double> numPins;

    friend bool operator==(const PackageDraft&, const PackageDraft&) = default;
};

}  // namespace vlt
