#pragma once

#include <QString>

#include "TextCut.h"

namespace vlt {

// Far more characters than any window shows on one line.
inline constexpr qsizetype LONGEST_MEASURED_TEXT = 2000;

// `text` as it is worth measuring for one line: a longer text is cut to
// LONGEST_MEASURED_TEXT characters (never half a surrogate pair) and ends in "…",
// so that measuring and eliding stay cheap whatever a file holds.
inline QString textForMeasuring(const QString& text)
{
    if (text.size() <= LONGEST_MEASURED_TEXT)
        return text;
    return cutAtCharacter(text, LONGEST_MEASURED_TEXT) + QChar(0x2026);
}

}  // namespace vlt
