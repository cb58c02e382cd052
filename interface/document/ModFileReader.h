#pragma once

#include <optional>

#include "ModDocument.h"
#include "Utf8Text.h"

namespace vlt {

// Reads a mod file's text, in UTF-8, into a document, or gives nothing when the text is not a mod.
// Lenient in its rows, exact in its header and block openers. A line ends at a line feed, and
// only there: a carriage return before one stays at the end of its line. Lets go of the text's
// pieces as it reads; `expectedLines` is how many lines the text has, when known (room is made
// for them at once).
std::optional<ModDocument> parseModFile(Utf8Text text, qsizetype expectedLines = 0);

}  // namespace vlt
