#pragma once

#include <QString>
#include <QStringView>

namespace vlt {

// `text` cut to at most `limit` UTF-16 code units, never between the two halves of a
// surrogate pair: a cut that would keep only the high half keeps one unit less. A text
// within the limit comes back as it is.
QStringView cutAtCharacter(QStringView text, qsizetype limit);
QString cutAtCharacter(QString text, qsizetype limit);

}  // namespace vlt
