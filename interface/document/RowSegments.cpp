#include "RowSegments.h"

namespace vlt {

RowSegments RowSegments::split(QStringView row)
{
    RowSegments result;
    const char16_t* const data = row.utf16();
    const qsizetype size = row.size();
    qsizetype begin = 0;
    for (qsizetype i = 0; i < size && result.count < ROW_FIELD_COUNT; ++i) {
        const char16_t c = data[i];
        if (c == u'|' || c == u';') {
            result.segments[static_cast<std::size_t>(result.count++)] = row.sliced(begin, i - begin);
            begin = i + 1;
        }
    }
    return result;
}

}  // namespace vlt
