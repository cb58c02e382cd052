#pragma once

#include <QStringView>
#include <array>

namespace vlt {

// The fields of one package or research row.
inline constexpr int ROW_FIELD_COUNT = 11;

// A row cut at its separators: each segment is the text, possibly empty, that
// ends at a "|" or a ";" (either one). Text after the last separator belongs to
// no segment; segments after the eleventh are not kept.
struct RowSegments {
    std::array<QStringView, ROW_FIELD_COUNT> segments;
    int count = 0;

    static RowSegments split(QStringView row);
};

}  // namespace vlt
