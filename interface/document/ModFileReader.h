#pragma once

#include <optional>

#include "ModDocument.h"
#include "ModRowVisitor.h"
#include "Utf8Text.h"

namespace vlt {

// Reads a mod file's text, in UTF-8, into a document, or gives nothing when the text is not a mod.
// Lenient in its rows, exact in its header and block openers. A line ends at a line feed, and
// only there: a carriage return before one stays at the end of its line. Lets go of the text's
// pieces as it reads.
std::optional<ModDocument> parseModFile(Utf8Text text);

// Reads the same way, handing the header and each row on to `visitor` instead of building a
// document; false, with nothing handed on, when the text is not a mod. A row's name stays valid
// as long as the text's pieces do: a caller that keeps a copy of `text` may keep the views.
bool visitModFile(Utf8Text text, ModRowVisitor& visitor);

}  // namespace vlt
