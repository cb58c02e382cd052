#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "NumberText.h"

namespace vlt {

double roundHalfUp(double value)
{
    if (!std::isfinite(value))
        return value;
    // The fraction below the floor is exact for every double, so a half is seen as a half.
    const double floor = std::floor(value);
    return value - floor >= 0.5 ? floor + 1 : floor;
}

namespace {

enum class CentsRounding { HalfUp, Down };

// The value cut to hundredths as its shortest decimal text reads, so 12.345 is taken as
// 12.345 although the double just below it is stored.
double toCents(double value, CentsRounding rounding)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    char text[NUMBER_TEXT_CAPACITY];
    const std::string_view digits(text, writeNumber(value, text));
    const bool negative = value < 0;
    if (digits.find('e') != std::string_view::npos) {
        // Exponent forms are either whole (1e+21 and above) or far below a cent.
        if (std::fabs(value) >= 1)
            return value;
        return rounding == CentsRounding::Down && negative ? -0.01 : std::copysign(0.0, value);
    }
    const std::size_t point = digits.find('.');
    if (point == std::string_view::npos || digits.size() - point - 1 <= 2)
        return value;

    // Whole part and two decimals as one integer of hundredths; a shortest text has at most
    // seventeen significant digits, so it fits.
    std::uint64_t hundredths = 0;
    const std::size_t start = negative ? 1 : 0;
    for (std::size_t i = start; i < point + 3; ++i) {
        if (i != point)
            hundredths = hundredths * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    }
    const char next = digits[point + 3];
    const bool moreAfterNext = digits.size() > point + 4;  // a shortest text ends in a non-zero digit
    bool awayFromZero = false;
    switch (rounding) {
    case CentsRounding::HalfUp:
        // Halves go towards +infinity: up in size for positives, down in size for negatives.
        awayFromZero = negative ? (next > '5' || (next == '5' && moreAfterNext)) : next >= '5';
        break;
    case CentsRounding::Down:
        // Towards -infinity: a negative with anything past the cents grows by one.
        awayFromZero = negative;
        break;
    }
    if (awayFromZero)
        ++hundredths;

    // Back to text "<whole>.<two digits>" (small amounts padded with zeros) and read exactly.
    char whole[24];
    const auto written = std::to_chars(whole, whole + sizeof whole, hundredths);
    std::string padded(whole, written.ptr);
    if (padded.size() < 3)
        padded.insert(0, 3 - padded.size(), '0');
    char rounded[NUMBER_TEXT_CAPACITY + 4];
    char* out = rounded;
    if (negative)
        *out++ = '-';
    out = std::copy(padded.begin(), padded.end() - 2, out);
    *out++ = '.';
    out = std::copy(padded.end() - 2, padded.end(), out);

    double result = 0;
    std::from_chars(rounded, out, result);
    return result;
}

}  // namespace

double roundHalfUpToCents(double value)
{
    return toCents(value, CentsRounding::HalfUp);
}

double floorToCents(double value)
{
    return toCents(value, CentsRounding::Down);
}

QString groupThousands(double value)
{
    char text[NUMBER_TEXT_CAPACITY];
    const std::size_t length = writeNumber(value, text);
    QString grouped;
    grouped.reserve(static_cast<qsizetype>(length + length / 3));
    std::size_t i = 0;
    while (i < length) {
        if (text[i] < '0' || text[i] > '9') {
            grouped.append(QLatin1Char(text[i++]));
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < length && text[runEnd] >= '0' && text[runEnd] <= '9')
            ++runEnd;
        for (; i < runEnd; ++i) {
            grouped.append(QLatin1Char(text[i]));
            const std::size_t following = runEnd - i - 1;
            if (following > 0 && following % 3 == 0)
                grouped.append(QLatin1Char(' '));
        }
    }
    return grouped;
}

}  // namespace vlt
