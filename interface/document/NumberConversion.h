#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace vlt {

// Reads the text of a numeric field of a mod file. Surrounding white space
// (Unicode spaces, line breaks and the byte-order mark included) is ignored;
// an empty text is 0; "Infinity" with an optional sign and decimal literals with
// an optional sign and exponent give the nearest double; "0x", "0o" and "0b"
// introduce unsigned whole numbers in base 16, 8 and 2. Anything else is NaN.
double parseNumber(QStringView text);
// The same for UTF-8 text.
double parseNumber(QByteArrayView text);

}  // namespace vlt
