/*
 * Trims the program's white space from both ends, as a view or as a copy.
 */
#include "TextTrim.h"

namespace vlt {

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedWhiteSpace(text[begin].unicode()))
        ++begin;
    // Bounded by begin, so an all-white text ends empty.
    while (end > begin && isTrimmedWhiteSpace(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

QString trimmedText(QStringView text)
{
    return trimmedView(text).toString();
}

}  // namespace vlt
