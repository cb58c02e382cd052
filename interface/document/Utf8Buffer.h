#pragma once

#include <QByteArray>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace vlt {

// Builds a long UTF-8 text by writing straight into one growing byte array: the file's bytes
// made without a UTF-16 copy of the whole text first. Each text appended is encoded on its own,
// as QString::toUtf8 encodes it; the writer's texts are always bounded by ASCII, so the bytes are
// those of the whole text encoded at once. Given a sink, it hands its bytes on in pieces instead
// and starts again, so that the whole text is never held.
class Utf8Buffer {
public:
    using Sink = std::function<bool(QByteArrayView piece)>;

    explicit Utf8Buffer(qsizetype expectedLength) { grow(expectedLength); }
    // Hands its bytes to `sink` whenever a row ends with at least `pieceSize` of them.
    Utf8Buffer(qsizetype pieceSize, Sink sink) : pieceSize_(pieceSize), sink_(std::move(sink)) { grow(pieceSize); }

    // Where a piece may end; false once the sink has stopped the making.
    bool rowDone() { return !stopped_ && (size_ < pieceSize_ || handOn()); }

    // Hands on what is left; false when the sink stopped the making.
    bool finish() { return !stopped_ && (size_ == 0 || handOn()); }

    void append(QStringView text)
    {
        if (text.isEmpty())
            return;  // an empty view may have no data pointer at all
        ensureRoom(text.size());
        const char16_t* const units = text.utf16();
        char* const out = data_ + size_;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (units[i] >= 0x80) {
                appendBytes(text.toUtf8());  // rare: the plain copy above covers ASCII
                return;
            }
            out[i] = static_cast<char>(units[i]);
        }
        size_ += text.size();
    }

    void append(char16_t asciiCharacter)
    {
        ensureRoom(1);
        data_[size_++] = static_cast<char>(asciiCharacter);
    }

    void appendAscii(const char* text, std::size_t length)
    {
        appendBytes(QByteArrayView(text, static_cast<qsizetype>(length)));
    }

    QByteArray take()
    {
        bytes_.truncate(size_);
        if (bytes_.capacity() - size_ > size_ / 8)
            bytes_.squeeze();
        data_ = nullptr;
        size_ = 0;
        return std::move(bytes_);
    }

private:
    bool handOn()
    {
        if (!sink_)
            return true;
        stopped_ = !sink_(QByteArrayView(data_, size_));
        size_ = 0;
        return !stopped_;
    }

    void appendBytes(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return;
        ensureRoom(bytes.size());
        std::memcpy(data_ + size_, bytes.data(), static_cast<std::size_t>(bytes.size()));
        size_ += bytes.size();
    }

    void ensureRoom(qsizetype more)
    {
        if (size_ + more > bytes_.size())
            grow(std::max(bytes_.size() * 2, size_ + more));
    }

    void grow(qsizetype length)
    {
        bytes_.resize(length);  // the new bytes stay unwritten until appended
        data_ = bytes_.data();
    }

    QByteArray bytes_;
    char* data_ = nullptr;
    qsizetype size_ = 0;
    qsizetype pieceSize_ = std::numeric_limits<qsizetype>::max();
    Sink sink_;
    bool stopped_ = false;
};

}  // namespace vlt
