#pragma once

#include <QString>
#include <QStringView>
#include <variant>

#include "ModDocument.h"

namespace vlt {

struct LoadFailed {
    QString message;  // shown to the user as it is
};

inline constexpr char16_t EMPTY_FILE_MESSAGE[] = u"Given file is empty.";
inline constexpr char16_t INVALID_MOD_MESSAGE[] = u"Given mod file is empty or invalid.";

// Far more rows, packages and research entries together, than any real mod has. Each row
// becomes a record of its own however short its line, so the count bounds what a file costs.
inline constexpr qsizetype MAX_MOD_FILE_ROWS = 1'000'000;

// "This mod file has more than 1 000 000 rows." for the given ceiling.
QString tooManyRowsMessage(qsizetype maxRows);

// How many rows the mod file reader would make of `text`: the lines of the packages block
// and of a research block right after it. Counts no further than `maxRows` + 1 and allocates
// nothing, so it is cheap for any text.
qsizetype countModFileRows(QStringView text, qsizetype maxRows);

// A file's whole text to a document, or the message that refuses it. Slow for a large file:
// call it off the UI thread.
std::variant<ModDocument, LoadFailed> readModText(const QString& text, qsizetype maxRows = MAX_MOD_FILE_ROWS);

}  // namespace vlt
