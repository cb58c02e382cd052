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
        std::memcpy(data_ + size_, text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
        size_ += text.size();
    }

    void append(char16_t c)
    {
        ensureRoom(1);
        data_[size_++] = c;
    }

    void appendAscii(const char* text, std::size_t length)
    {
        ensureRoom(static_cast<qsizetype>(length));
        for (std::size_t i = 0; i < length; ++i)
            data_[size_++] = static_cast<char16_t>(text[i]);
    }

    QString take()
    {
        text_.truncate(size_);
        if (text_.capacity() - size_ > size_ / 8)
            text_.squeeze();
        data_ = nullptr;
        size_ = 0;
        return std::move(text_);
    }

private:
    void ensureRoom(qsizetype more)
    {
        if (size_ + more > text_.size())
            grow(std::max(text_.size() * 2, size_ + more));
    }

    void grow(qsizetype length)
    {
        text_.resize(length);  // the new characters stay unwritten until appended
        data_ = reinterpret_cast<char16_t*>(text_.data());
    }

    QString text_;
    char16_t* data_ = nullptr;
    qsizetype size_ = 0;
};

}  // namespace vlt
