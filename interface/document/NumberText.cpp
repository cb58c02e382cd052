#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace vlt {

namespace {

// Longest result: a sign, "0.", five zeros and seventeen digits.
constexpr std::size_t NUMBER_TEXT_CAPACITY = 40;

// Writes the text of `value` into `out` and gives its length.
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

    // Shortest round-trip digits, in the form d.ddde±x.
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific);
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
        const auto exponentEnd = std::to_chars(out + length, out + NUMBER_TEXT_CAPACITY,
                                               exponent < 0 ? -exponent : exponent);
        length = static_cast<std::size_t>(exponentEnd.ptr - out);
    }
    return length;
}

}  // namespace

QString formatNumber(double value)
{
    QString text;
    appendNumber(text, value);
    return text;
}

void appendNumber(QString& out, double value)
{
    char buffer[NUMBER_TEXT_CAPACITY];
    const std::size_t length = writeNumber(value, buffer);
    out.append(QLatin1StringView(buffer, static_cast<qsizetype>(length)));
}

}  // namespace vlt
