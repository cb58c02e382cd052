#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

#include "Utf8Text.h"

namespace vlt {

// Hands out a text field's value, sharing one string among the rows that repeat
// it (images, core settings, tabs, categories), so a long file does not hold a
// separate copy of the same short text in every record. Keeps the last few
// distinct short values; the cost per call is bounded, whatever the input.
// Reads UTF-8 text; a value is recognised by its bytes.
class ShortTextCache {
public:
    explicit ShortTextCache(const QString& initial)
    {
        entries_[0].value = initial;
        entries_[0].key = initial.toUtf8();
    }

    QString take(QByteArrayView text)
    {
        if (text.size() > MAX_SHARED_LENGTH)
            return decodeUtf8(text);
        for (const Entry& entry : entries_) {
            if (entry.key.size() == text.size() && !entry.value.isNull() && sameBytes(entry.key, text))
                return entry.value;
        }
        Entry& slot = entries_[nextSlot_];
        nextSlot_ = (nextSlot_ + 1) % entries_.size();
        slot.value = decodeUtf8(text);
        slot.key = text.toByteArray();
        return slot.value;
    }

private:
    struct Entry {
        QByteArray key;
        QString value;
    };

    // Equal texts of equal, short length; a plain loop beats a call for so few.
    static bool sameBytes(const QByteArray& key, QByteArrayView text)
    {
        const char* a = key.constData();
        const char* b = text.data();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    static constexpr qsizetype MAX_SHARED_LENGTH = 16;

    std::array<Entry, 8> entries_;
    std::size_t nextSlot_ = 1;
};

}  // namespace vlt
