#include "SystemTitle.h"

#include "TextCut.h"

namespace vlt {

QString systemTitle(QStringView text)
{
    if (text.size() <= LONGEST_SYSTEM_TITLE)
        return text.toString();
    // Room for the ellipsis.
    return cutAtCharacter(text, LONGEST_SYSTEM_TITLE - 1).toString() + u'\u2026';
}

}  // namespace vlt
