#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "ModDocument.h"
#include "ModRowVisitor.h"
#include "Utf8Text.h"

namespace vlt {

struct LoadFailed {
    QString message;  // shown to the user as it is
};

inline constexpr char16_t EMPTY_FILE_MESSAGE[] = u"Given file is empty.";
inline constexpr char16_t INVALID_MOD_MESSAGE[] = u"Given mod file is empty or invalid.";

// Far more rows, packages and research entries together, than any real mod has. Each line of
// the file becomes an entry in the list of lines however short it is, and a row of a block a
// record of its own, so the count of lines bounds what a file costs.
inline constexpr qsizetype MAX_MOD_FILE_ROWS = 1'000'000;

// "This mod file has more than 1 000 000 rows." for the given ceiling.
QString tooManyRowsMessage(qsizetype maxRows);

// How many lines `text` has, wherever they stand: the header's, the blocks', and blank lines
// before, between or after them alike. Counts no further than `maxLines` + 1 and allocates
// nothing, so it is cheap for any text.
qsizetype countModFileLines(const Utf8Text& text, qsizetype maxLines);

// A file's whole text, as the file holds it in UTF-8, to a document, or the message that refuses
// it: "Given file is empty.", the ceiling's message when the text has more than `maxRows` lines,
// or "Given mod file is empty or invalid.". The text's pieces go as the document grows, so that
// it costs about what the document holds. Slow for a large file: call it off the UI thread.
std::variant<ModDocument, LoadFailed> readModText(Utf8Text text, qsizetype maxRows = MAX_MOD_FILE_ROWS);

// The same reading, refusing the same texts with the same messages, but handing the header and
// the rows on to `visitor` (see visitModFile) instead of building a document: the refusal, or
// nothing when every row was handed on.
std::optional<LoadFailed> visitModText(Utf8Text text, ModRowVisitor& visitor, qsizetype maxRows = MAX_MOD_FILE_ROWS);

}  // namespace vlt
