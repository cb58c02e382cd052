#pragma once

#include <QString>
#include <QStringView>

namespace vlt {

// Hands out a text field's value, sharing one string among consecutive rows that
// repeat it (images, core counts, tabs, categories), so a long file does not
// hold a separate copy of the same short text in every record.
class RecentText {
public:
    explicit RecentText(QString initial = {}) : m_last(std::move(initial)) {}

    QString take(QStringView text)
    {
        if (text != m_last)
            m_last = text.toString();
        return m_last;
    }

private:
    QString m_last;
};

}  // namespace vlt
