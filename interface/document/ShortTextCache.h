#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <type_traits>

#include "Utf8Text.h"

namespace vlt {

// Hands out a text field's value, sharing one string among the rows that repeat
// it (images, core settings, tabs, categories), so a long file does not hold a
// separate copy of the same short text in every record. Keeps the last few
// distinct short values; the cost per call is bounded, whatever the input.
// Reads UTF-16 (`View` QStringView) or UTF-8 (QByteArrayView) text.
template <typename View>
class BasicShortTextCache {
    static constexpr bool UTF8 = std::is_same_v<View, QByteArrayView>;
    // What a value is recognised by: the value itself, or its UTF-8 bytes.
    using Key = std::conditional_t<UTF8, QByteArray, QString>;

public:
    explicit BasicShortTextCache(const QString& initial)
    {
        entries_[0].value = initial;
        if constexpr (UTF8)
            entries_[0].key = initial.toUtf8();
        else
            entries_[0].key = initial;
    }

    QString take(View text)
    {
        if (text.size() > MAX_SHARED_LENGTH)
            return textOf(text);
        for (const Entry& entry : entries_) {
            if (entry.key.size() == text.size() && !entry.value.isNull() && sameUnits(entry.key, text))
                return entry.value;
        }
        Entry& slot = entries_[nextSlot_];
        nextSlot_ = (nextSlot_ + 1) % entries_.size();
        slot.value = textOf(text);
        if constexpr (UTF8)
            slot.key = text.toByteArray();
        else
            slot.key = slot.value;
        return slot.value;
    }

private:
    struct Entry {
        Key key;
        QString value;
    };

    static QString textOf(View text)
    {
        if constexpr (UTF8)
            return decodeUtf8(text);
        else
            return text.toString();
    }

    // Equal texts of equal, short length; a plain loop beats a call for so few.
    static bool sameUnits(const Key& key, View text)
    {
        const auto* a = key.constData();
        const auto* b = text.data();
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

using ShortTextCache = BasicShortTextCache<QStringView>;

}  // namespace vlt
