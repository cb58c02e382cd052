#pragma once

#include <QString>
#include <QStringView>

namespace vlt {

// The white space the program ignores around typed and read texts: the ASCII
// controls from tab to carriage return, the Unicode space separators, the line
// and paragraph separators and the byte-order mark. U+0085 is not among them.
constexpr bool isTrimmedWhiteSpace(char16_t c)
{
    switch (c) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0020:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF: return true;
    default: return c >= 0x2000 && c <= 0x200A;
    }
}

// `text` without that white space at either end.
QStringView trimmedView(QStringView text);
QString trimmedText(QStringView text);

}  // namespace vlt
