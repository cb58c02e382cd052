#pragma once

#include <QString>
#include <cstddef>

namespace vlt {

// Room for the longest number text: a sign, "0.", five zeros and seventeen digits.
inline constexpr std::size_t NUMBER_TEXT_CAPACITY = 32;

// A number as the mod file and the screens write it: the shortest decimal that
// reads back as the same double, in plain notation for decimal exponents from
// -6 to 21 and in exponent notation beyond ("1000", "4.75", "0.000001", "1e+21",
// "1.5e-7"). Both zeros are "0"; the others are "NaN", "Infinity", "-Infinity".
QString formatNumber(double value);

// The same text in ASCII, written to `out` (NUMBER_TEXT_CAPACITY characters of
// room); gives its length.
std::size_t writeNumber(double value, char* out);

}  // namespace vlt
