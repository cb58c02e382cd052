#pragma once

#include <QStringView>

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
        for (const char16_t* c = m_next; c != m_end; ++c) {
            if (*c == u'|' || *c == u';') {
                field = QStringView(m_next, c);
                m_next = c + 1;
                return true;
            }
        }
        m_next = m_end;
        return false;
    }

private:
    const char16_t* m_next;
    const char16_t* m_end;
};

}  // namespace vlt
