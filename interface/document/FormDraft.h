#pragma once

#include <QtGlobal>
#include <variant>

#include "ModMeta.h"
#include "PackageDraft.h"

namespace vlt {

// The package form's draft of the package at `position` in the document.
struct PackageFormDraft {
    qsizetype position = 0;
    PackageDraft draft;

    friend bool operator==(const PackageFormDraft&, const PackageFormDraft&) = default;
};

// What an open form holds that is not committed: the package form's draft, or the settings form's
// header as typed.
using FormDraft = std::variant<PackageFormDraft, ModMeta>;

}  // namespace vlt
