#pragma once

namespace vlt {

// Lets screen readers see the package table as it is (cells with their texts, the title row,
// the add button) rather than as Qt's plain item view. Called by the table; once is enough.
void installPackageTableAccessibility();

}  // namespace vlt
