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
    explicit RowFieldCursor(QStringView row) : m_next(row.utf16()), m_end(row.utf16() + row.size()) {}

    // Puts the next field into `field`; false when no separator follows.
    bool next(QStringView& field)
    {
        const char16_t* const separator = findSeparator(m_next);
        if (separator == m_end) {
            m_next = m_end;
            return false;
        }
        field = QStringView(m_next, separator);
        m_next = separator + 1;
        return true;
    }

    // Reads the next field as parseNumber does, in one pass for a plain
    // decimal; false when no separator follows.
    bool nextNumber(double& value)
    {
        const char16_t* const stop = readPlainDecimal(m_next, m_end, value);
        if (stop != nullptr && stop != m_end && isSeparator(*stop)) {
            m_next = stop + 1;
            return true;
        }
        // What the quick reading went through holds no separator.
        const char16_t* const separator = findSeparator(stop != nullptr ? stop : m_next);
        if (separator == m_end) {
            m_next = m_end;
            return false;
        }
        value = parseNumber(QStringView(m_next, separator));
        m_next = separator + 1;
        return true;
    }

private:
    static bool isSeparator(char16_t c) { return c == u'|' || c == u';'; }

    // The first separator from `from` on, or the row's end.
    const char16_t* findSeparator(const char16_t* from) const
    {
        const char16_t* c = from;
        while (c != m_end && !isSeparator(*c))
            ++c;
        return c;
    }

    const char16_t* m_next;
    const char16_t* m_end;
};

}  // namespace vlt
