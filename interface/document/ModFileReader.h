#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "ModDocument.h"
#include "Utf8Text.h"

namespace vlt {

// Splits a file's text at every line feed, and only there: a carriage return
// before a line feed stays at the end of its line. The views point into `text`.
QList<QStringView> splitAtLineFeeds(QStringView text);

// Reads the lines of a mod file into a document, or gives nothing when the text
// is not a mod. Lenient in its rows, exact in its header and block openers.
std::optional<ModDocument> parseModFile(const QList<QStringView>& lines);
std::optional<ModDocument> parseModFile(const QStringList& lines);
// The same for a text in UTF-8, whose pieces it lets go as it reads; `expectedLines` is how many
// lines the text has, when known (room is made for them at once).
std::optional<ModDocument> parseModFile(Utf8Text text, qsizetype expectedLines = 0);

}  // namespace vlt
