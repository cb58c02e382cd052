#include "TextCut.h"

namespace vlt {

namespace {

// How many units of `text` a cut at `limit` keeps.
qsizetype keptLength(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.size();
    return limit > 0 && text[limit - 1].isHighSurrogate() ? limit - 1 : limit;
}

}  // namespace

QStringView cutAtCharacter(QStringView text, qsizetype limit)
{
    return text.first(keptLength(text, limit));
}

QString cutAtCharacter(QString text, qsizetype limit)
{
    text.truncate(keptLength(text, limit));
    return text;
}

}  // namespace vlt
