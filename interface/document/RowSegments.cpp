/*
 * Cuts a row into field views over its own characters, so the row must outlive the result.
 */
#include "RowSegments.h"

namespace vlt {

RowSegments RowSegments::split(QStringView row)
{
    RowSegments result;
    const char16_t* begin = row.utf16();
    const char16_t* const end = begin + row.size();
    for (const char16_t* c = begin; c != end; ++c) {
        if (*c == u'|' || *c == u';') {
            result.segments[static_cast<std::size_t>(result.count++)] = QStringView(begin, c);
            // Stopping here keeps the next write inside the array.
            if (result.count == ROW_FIELD_COUNT)
                break;
            begin = c + 1;
        }
    }
    return result;
}

}  // namespace vlt
