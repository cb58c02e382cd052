#pragma once

#include <QString>

namespace vlt {

// `text` (a name or path from a file or the user) as one line in the order it was typed: each line
// break is shown as a space, and the controls that would turn the direction of what follows are
// left out (letters keep their own direction).
inline QString oneLineInTypedOrder(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x85:
        case 0x2028:
        case 0x2029: line += u' '; break;
        case 0x061C:  // the Arabic letter mark
        case 0x200E:  // left-to-right and right-to-left marks
        case 0x200F:
        case 0x202A:  // embeddings, overrides and their end
        case 0x202B:
        case 0x202C:
        case 0x202D:
        case 0x202E:
        case 0x2066:  // isolates and their end
        case 0x2067:
        case 0x2068:
        case 0x2069: break;
        default: line += c;
        }
    }
    return line;
}

}  // namespace vlt
