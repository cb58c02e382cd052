#pragma once

#include <QString>
#include <QStringView>

namespace vlt {

// White space as the program trims it everywhere: the number reader, the header fields
// of a new mod and the mod settings. Tab, line breaks, the space characters of Unicode
// (no-break and ideographic spaces included) and the byte-order mark.
bool isWhiteSpace(char16_t c);

// `text` without white space at either end.
QStringView trimWhiteSpace(QStringView text);

// `text` cut to at most `limit` UTF-16 code units; a cut never leaves half of a
// surrogate pair behind.
QString cutToLength(QString text, qsizetype limit);

}  // namespace vlt
