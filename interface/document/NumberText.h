#pragma once

#include <QString>

namespace vlt {

// A number as the mod file and the screens write it: the shortest decimal that
// reads back as the same double, in plain notation for decimal exponents from
// -6 to 21 and in exponent notation beyond ("1000", "4.75", "0.000001", "1e+21",
// "1.5e-7"). Both zeros are "0"; the others are "NaN", "Infinity", "-Infinity".
QString formatNumber(double value);

// The same text, appended to `out` without a temporary string.
void appendNumber(QString& out, double value);

}  // namespace vlt
