#pragma once

#include <QString>
#include <QStringView>
#include <ostream>

// Lets test failures show Qt texts as readable UTF-8.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(QStringView text, std::ostream* out)
{
    PrintTo(text.toString(), out);
}
