#pragma once

#include <QtGlobal>
#include <optional>

#include "PackageDraft.h"
#include "PackageRecord.h"
#include "ResearchRecord.h"

namespace vlt {

// A package opened in the package form: its position in the document and the copies the form
// starts from, the package and, when it needs research, its research entry if it has one; and,
// for a form opened again from a recovery copy, what had been typed into it.
// A copy made to be added (a duplicate) is not in the document yet: its index is where saving
// puts it, after the last package.
struct OpenedPackage {
    qsizetype index = 0;
    PackageRecord package;
    std::optional<ResearchRecord> research;
    std::optional<PackageDraft> typed = std::nullopt;
    bool isCopy = false;

    friend bool operator==(const OpenedPackage&, const OpenedPackage&) = default;
};

}  // namespace vlt
