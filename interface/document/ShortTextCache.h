#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace vlt {

// Hands out a text field's value, sharing one string among the rows that repeat
// it (images, core settings, tabs, categories), so a long file does not hold a
// separate copy of the same short text in every record. Keeps the last few
// distinct short values; the cost per call is bounded, whatever the input.
class ShortTextCache {
public:
    explicit ShortTextCache(const QString& initial) { entries_[0] = initial; }

    QString take(QStringView text)
    {
        if (text.size() > MAX_SHARED_LENGTH)
            return text.toString();
        for (const QString& entry : entries_) {
            if (entry.size() == text.size() && !entry.isNull() && sameCharacters(entry, text))
                return entry;
        }
        QString& slot = entries_[nextSlot_];
        nextSlot_ = (nextSlot_ + 1) % entries_.size();
        slot = text.toString();
        return slot;
    }

private:
    // Equal texts of equal, short length; a plain loop beats a call for so few.
    static bool sameCharacters(const QString& entry, QStringView text)
    {
        const char16_t* a = QStringView(entry).utf16();
        const char16_t* b = text.utf16();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    static constexpr qsizetype MAX_SHARED_LENGTH = 16;

    std::array<QString, 8> entries_;
    std::size_t nextSlot_ = 1;
};

}  // namespace vlt
