#pragma once

#include <QString>
#include <QStringView>

namespace vlt {

// How many units of `text` a cut at `limit` keeps.
inline qsizetype cutLength(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.size();
    return limit > 0 && text[limit - 1].isHighSurrogate() ? limit - 1 : limit;
}

// `text` cut to at most `limit` UTF-16 code units, never between the two halves of a
// surrogate pair: a cut that would keep only the high half keeps one unit less. A text
// within the limit comes back as it is.
inline QStringView cutAtCharacter(QStringView text, qsizetype limit)
{
    return text.first(cutLength(text, limit));
}

inline QString cutAtCharacter(QString text, qsizetype limit)
{
    text.truncate(cutLength(text, limit));
    return text;
}

}  // namespace vlt
