#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vlt {

namespace {

constexpr double TWO_TO_53 = 9007199254740992.0;
constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
constexpr int MAX_QUICK_FRACTION_DIGITS = 8;

// `scaled` / 10^`fractionDigits` in positional notation ("12.5", "0.05").
std::size_t writeFixedDecimal(std::uint64_t scaled, int fractionDigits, char* out)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, scaled);
    const int digitCount = static_cast<int>(end.ptr - digits);
    std::size_t length = 0;
    if (digitCount > fractionDigits) {
        for (int i = 0; i < digitCount - fractionDigits; ++i)
            out[length++] = digits[i];
        out[length++] = '.';
        for (int i = digitCount - fractionDigits; i < digitCount; ++i)
            out[length++] = digits[i];
    } else {
        out[length++] = '0';
        out[length++] = '.';
        for (int i = digitCount; i < fractionDigits; ++i)
            out[length++] = '0';
        for (int i = 0; i < digitCount; ++i)
            out[length++] = digits[i];
    }
    return length;
}

}  // namespace

// Our own rather than double-conversion's ECMAScript converter: both write the same text (no
// difference over three million random doubles and the edge values, nor on the reader's and
// writer's test tables), but the converter took 1.6 to 1.9 times as long, on figures as mods
// hold them and on doubles of any bit pattern alike (bench/LibraryChoiceBench).
std::size_t writeNumber(double value, char* out)
{
    std::size_t length = 0;
    auto put = [&](char c) { out[length++] = c; };
    auto putText = [&](const char* text) {
        while (*text != '\0')
            put(*text++);
    };

    if (std::isnan(value)) {
        putText("NaN");
        return length;
    }
    if (value == 0) {
        put('0');
        return length;
    }
    if (value < 0) {
        put('-');
        value = -value;
    }
    if (std::isinf(value)) {
        putText("Infinity");
        return length;
    }
    // Whole numbers below 2^53 are exact, so their shortest text is their digits.
    if (value < TWO_TO_53 && value == std::floor(value)) {
        const auto end = std::to_chars(out + length, out + NUMBER_TEXT_CAPACITY, static_cast<std::uint64_t>(value));
        return static_cast<std::size_t>(end.ptr - out);
    }
    // Most other figures have a few decimals: find the fewest k for which the
    // nearest multiple of 10^-k reads back as the value. While 10^-k is well above
    // the spacing of doubles around the value, no decimal with fewer digits and no
    // other one with k decimals reads back as it, so these are the shortest digits.
    if (value >= 1e-6 && value < TWO_TO_53) {
        const double spacing = std::nextafter(value, TWO_TO_53) - value;
        for (int k = 1; k <= MAX_QUICK_FRACTION_DIGITS && spacing * POWERS_OF_TEN[k] * 4 < 1; ++k) {
            const double scaled = std::nearbyint(value * POWERS_OF_TEN[k]);
            if (scaled < TWO_TO_53 && scaled / POWERS_OF_TEN[k] == value)
                return length + writeFixedDecimal(static_cast<std::uint64_t>(scaled), k, out + length);
        }
    }

    // Shortest round-trip digits, in the form d.ddde±x.
    char scientific[32];
    const auto written =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    char digits[20];
    int digitCount = 0;
    const char* cursor = scientific;
    while (cursor != written.ptr && *cursor != 'e') {
        if (*cursor != '.')
            digits[digitCount++] = *cursor;
        ++cursor;
    }
    int exponent = 0;
    std::from_chars(cursor + 1 + (cursor[1] == '+' ? 1 : 0), written.ptr, exponent);
    // The value is 0.d1...dk times ten to the power of `pointPosition`.
    const int pointPosition = exponent + 1;

    if (digitCount <= pointPosition && pointPosition <= 21) {
        for (int i = 0; i < digitCount; ++i)
            put(digits[i]);
        for (int i = digitCount; i < pointPosition; ++i)
            put('0');
    } else if (0 < pointPosition && pointPosition <= 21) {
        for (int i = 0; i < pointPosition; ++i)
            put(digits[i]);
        put('.');
        for (int i = pointPosition; i < digitCount; ++i)
            put(digits[i]);
    } else if (-6 < pointPosition && pointPosition <= 0) {
        put('0');
        put('.');
        for (int i = pointPosition; i < 0; ++i)
            put('0');
        for (int i = 0; i < digitCount; ++i)
            put(digits[i]);
    } else {
        put(digits[0]);
        if (digitCount > 1) {
            put('.');
            for (int i = 1; i < digitCount; ++i)
                put(digits[i]);
        }
        put('e');
        put(exponent < 0 ? '-' : '+');
        const auto exponentEnd =
            std::to_chars(out + length, out + NUMBER_TEXT_CAPACITY, exponent < 0 ? -exponent : exponent);
        length = static_cast<std::size_t>(exponentEnd.ptr - out);
    }
    return length;
}

QString formatNumber(double value)
{
    char buffer[NUMBER_TEXT_CAPACITY];
    const std::size_t length = writeNumber(value, buffer);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(length));
}

}  // namespace vlt
