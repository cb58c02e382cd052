#pragma once

#include <QStringView>

#include "NumberConversion.h"
#include "PlainDecimal.h"

namespace vlt {

// Walks through the fields of one package or research row. A field is the
// text, possibly empty, that ends at the next "|" or ";" (either one); text
// after the row's last separator belongs to no field.
class RowFieldCursor {
public:
    explicit RowFieldCursor(QStringView row) : next_(row.utf16()), end_(row.utf16() + row.size()) {}

    // Puts the next field into `field`; false when no separator follows.
    bool next(QStringView& field)
    {
        const char16_t* const separator = findSeparator(next_);
        if (separator == end_) {
            next_ = end_;
            return false;
        }
        field = QStringView(next_, separator);
        next_ = separator + 1;
        return true;
    }

    // Reads the next field as parseNumber does, in one pass for a plain
    // decimal; false when no separator follows.
    bool nextNumber(double& value)
    {
        const char16_t* const stop = readPlainDecimal(next_, end_, value);
        if (stop != nullptr && stop != end_ && isSeparator(*stop)) {
            next_ = stop + 1;
            return true;
        }
        // What the quick reading went through holds no separator.
        const char16_t* const separator = findSeparator(stop != nullptr ? stop : next_);
        if (separator == end_) {
            next_ = end_;
            return false;
        }
        value = parseNumber(QStringView(next_, separator));
        next_ = separator + 1;
        return true;
    }

private:
    static bool isSeparator(char16_t c) { return c == u'|' || c == u';'; }

    // The first separator from `from` on, or the row's end.
    const char16_t* findSeparator(const char16_t* from) const
    {
        const char16_t* c = from;
        while (c != end_ && !isSeparator(*c))
            ++c;
        return c;
    }

    const char16_t* next_;
    const char16_t* end_;
};

}  // namespace vlt
