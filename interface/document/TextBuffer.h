#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstring>

namespace vlt {

// Builds a long text by writing straight into one growing string, without the
// per-call bookkeeping of QString::append. Kept over a reserved QString built with
// QStringBuilder, which was never faster on a mod's rows (1.00 to 1.11 times as long in five
// runs; plain QString::append 0.95 to 1.11 times; bench/LibraryChoiceBench).
class TextBuffer {
public:
    explicit TextBuffer(qsizetype expectedLength) { grow(expectedLength); }

    void append(QStringView text)
    {
        if (text.isEmpty())
            return;  // an empty view may have no data pointer at all
        ensureRoom(text.size());
        std::memcpy(m_data + m_size, text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
        m_size += text.size();
    }

    void append(char16_t c)
    {
        ensureRoom(1);
        m_data[m_size++] = c;
    }

    void appendAscii(const char* text, std::size_t length)
    {
        ensureRoom(static_cast<qsizetype>(length));
        for (std::size_t i = 0; i < length; ++i)
            m_data[m_size++] = static_cast<char16_t>(text[i]);
    }

    QString take()
    {
        m_text.truncate(m_size);
        if (m_text.capacity() - m_size > m_size / 8)
            m_text.squeeze();
        m_data = nullptr;
        m_size = 0;
        return std::move(m_text);
    }

private:
    void ensureRoom(qsizetype more)
    {
        if (m_size + more > m_text.size())
            grow(std::max(m_text.size() * 2, m_size + more));
    }

    void grow(qsizetype length)
    {
        m_text.resize(length);  // the new characters stay unwritten until appended
        m_data = reinterpret_cast<char16_t*>(m_text.data());
    }

    QString m_text;
    char16_t* m_data = nullptr;
    qsizetype m_size = 0;
};

}  // namespace vlt
