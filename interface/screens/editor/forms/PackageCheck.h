#pragma once

#include <QString>
#include <optional>

#include "PackageDraft.h"

namespace vlt {

// The outcome of the form's save check: the draft with the corrections made up to the first
// fault (all of them when there is none), and that fault's message as markup, empty when the
// draft may be saved.
struct PackageCheck {
    PackageDraft draft;
    QString message;
};

// The form's save check, in order: the research position (only for a package that needs
// research and has an entry: X above 110, then Y above 19, are refused; X below 1 becomes 1),
// max clock raised to 200, a negative core made "0", a negative design time made 0, the pin
// count (2 to 9999), the package-name part not blank, then every number shown in the form,
// in the form's order, refused when it holds none (NaN) or one too large for a double (an
// infinity). A draft that passes and needs research without an entry gets the
// default entry for its type and part, placed on the grid like any other.
PackageCheck checkPackageDraft(PackageDraft draft);

inline constexpr char16_t BLANK_PACKAGE_NAME_MESSAGE[] = u"Package name must not be blank!";

}  // namespace vlt
