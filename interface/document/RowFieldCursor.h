#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <type_traits>

#include "NumberConversion.h"
#include "PlainDecimal.h"

namespace vlt {

// The code units of a text, for code written once for UTF-16 and UTF-8 text.
inline const char16_t* codeUnits(QStringView text)
{
    return text.utf16();
}

inline const char* codeUnits(QByteArrayView text)
{
    return text.data();
}

// Walks through the fields of one package or research row, in UTF-16 (`View` QStringView) or
// UTF-8 (QByteArrayView). A field is the text, possibly empty, that ends at the next "|" or ";"
// (either one); text after the row's last separator belongs to no field.
template <typename View>
class BasicRowFieldCursor {
    using Char = std::remove_cv_t<std::remove_pointer_t<decltype(codeUnits(View()))>>;

public:
    explicit BasicRowFieldCursor(View row) : next_(codeUnits(row)), end_(codeUnits(row) + row.size()) {}

    // Puts the next field into `field`; false when no separator follows.
    bool next(View& field)
    {
        const Char* const separator = findSeparator(next_);
        if (separator == end_) {
            next_ = end_;
            return false;
        }
        field = View(next_, separator - next_);
        next_ = separator + 1;
        return true;
    }

    // Reads the next field as parseNumber does, in one pass for a plain
    // decimal; false when no separator follows.
    bool nextNumber(double& value)
    {
        const Char* const stop = readPlainDecimal(next_, end_, value);
        if (stop != nullptr && stop != end_ && isSeparator(*stop)) {
            next_ = stop + 1;
            return true;
        }
        // What the quick reading went through holds no separator.
        const Char* const separator = findSeparator(stop != nullptr ? stop : next_);
        if (separator == end_) {
            next_ = end_;
            return false;
        }
        value = parseNumber(View(next_, separator - next_));
        next_ = separator + 1;
        return true;
    }

private:
    static bool isSeparator(Char c) { return c == '|' || c == ';'; }

    // The first separator from `from` on, or the row's end.
    const Char* findSeparator(const Char* from) const
    {
        const Char* c = from;
        while (c != end_ && !isSeparator(*c))
            ++c;
        return c;
    }

    const Char* next_;
    const Char* end_;
};

using RowFieldCursor = BasicRowFieldCursor<QStringView>;
using Utf8RowFieldCursor = BasicRowFieldCursor<QByteArrayView>;

}  // namespace vlt
