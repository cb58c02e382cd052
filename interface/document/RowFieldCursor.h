#pragma once

#include <QByteArrayView>

#include "NumberConversion.h"
#include "PlainDecimal.h"

namespace vlt {

// Walks through the fields of one package or research row, in UTF-8. A field is the text,
// possibly empty, that ends at the next "|" or ";" (either one); text after the row's last
// separator belongs to no field.
class RowFieldCursor {
public:
    explicit RowFieldCursor(QByteArrayView row) : next_(row.data()), end_(row.data() + row.size()) {}

    // Puts the next field into `field`; false when no separator follows.
    bool next(QByteArrayView& field)
    {
        const char* const separator = findSeparator(next_);
        if (separator == end_) {
            next_ = end_;
            return false;
        }
        field = QByteArrayView(next_, separator - next_);
        next_ = separator + 1;
        return true;
    }

    // Reads the next field as parseNumber does, in one pass for a plain
    // decimal; false when no separator follows.
    bool nextNumber(double& value)
    {
        const char* const stop = readPlainDecimal(next_, end_, value);
        if (stop != nullptr && stop != end_ && isSeparator(*stop)) {
            next_ = stop + 1;
            return true;
        }
        // What the quick reading went through holds no separator.
        const char* const separator = findSeparator(stop != nullptr ? stop : next_);
        if (separator == end_) {
            next_ = end_;
            return false;
        }
        value = parseNumber(QByteArrayView(next_, separator - next_));
        next_ = separator + 1;
        return true;
    }

private:
    static bool isSeparator(char c) { return c == '|' || c == ';'; }

    // The first separator from `from` on, or the row's end.
    const char* findSeparator(const char* from) const
    {
        const char* c = from;
        while (c != end_ && !isSeparator(*c))
            ++c;
        return c;
    }

    const char* next_;
    const char* end_;
};

}  // namespace vlt
