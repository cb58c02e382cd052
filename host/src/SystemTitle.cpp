/*
 * Shortens a title longer than LONGEST_SYSTEM_TITLE UTF-16 units to fit, ending in an ellipsis,
 * without splitting a surrogate pair.
 */
#include "SystemTitle.h"

namespace vlt {

QString systemTitle(QStringView text)
{
    if (text.size() <= LONGEST_SYSTEM_TITLE)
        return text.toString();
    qsizetype kept = LONGEST_SYSTEM_TITLE - 1;  // room for the ellipsis
    if (text[kept - 1].isHighSurrogate())
        --kept;
    return text.first(kept).toString() + u'\u2026';
}

}  // namespace vlt
