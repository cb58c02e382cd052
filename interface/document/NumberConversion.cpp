/*
 * Turns the text of a numeric field into a double. Each public entry first tries readPlainDecimal
 * on the whole text and returns its value when it reads up to the end. Otherwise the UTF-16 text
 * is trimmed, copied into an ASCII buffer and passed to parseAsciiNumber, which picks the
 * infinities, a base prefix or the decimal grammar. The UTF-8 entry falls back to the UTF-16 one
 * by decoding. A text that fits no form comes back as NaN, not as an error.
 */
#include "NumberConversion.h"

#include "PlainDecimal.h"
#include "TextTrim.h"
#include "Utf8Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace vlt {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // This is above every radix in use, so parsePowerOfTwoInteger rejects any character that is
    // not a digit of its base.
    return 99;
}

// An unsigned whole number in base 2, 8 or 16 (`bitsPerDigit` 1, 3 or 4), of any
// length, rounded to the nearest double (ties to even).
double parsePowerOfTwoInteger(std::string_view digits, int bitsPerDigit)
{
    if (digits.empty())
        return NOT_A_NUMBER;
    const int radix = 1 << bitsPerDigit;
    std::uint64_t leading = 0;  // the first 64 significant bits
    int leadingBits = 0;
    bool sticky = false;  // any set bit below those
    // Counts the bits from the first set bit on, which gives the power of two that the kept bits
    // are scaled by at the end.
    std::int64_t totalBits = 0;
    for (const char c : digits) {
        const int digit = digitValue(c);
        if (digit >= radix)
            return NOT_A_NUMBER;
        for (int bit = bitsPerDigit - 1; bit >= 0; --bit) {
            const bool set = ((digit >> bit) & 1) != 0;
            if (totalBits == 0 && !set)
                continue;  // leading zero
            ++totalBits;
            if (leadingBits < 64) {
                leading = (leading << 1) | (set ? 1u : 0u);
                ++leadingBits;
            } else {
                sticky = sticky || set;
            }
        }
    }
    if (totalBits == 0)
        return 0;
    // The lowest of 64 bits lies far below a double's 53, so it can stand in
    // for everything cut off and the conversion still rounds correctly.
    if (sticky)
        leading |= 1u;
    const std::int64_t shift = totalBits - leadingBits;
    // For example, "0x1F" gives the bits 11111, so totalBits and leadingBits are both 5, the shift
    // is 0 and the result is 31. With more than 64 bits, the kept bits are scaled by the number of
    // bits cut off. The cap of 4096 lies past any double's range, so the int cast stays valid and
    // ldexp still gives infinity.
    return std::ldexp(static_cast<double>(leading), static_cast<int>(std::min<std::int64_t>(shift, 4096)));
}

// A decimal literal: [+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits].
double parseDecimal(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaBegin = i;

    // Decimal exponent of the first significant digit, in case the value lies
    // beyond a double's range and the conversion only reports that.
    std::int64_t significantPosition = 0;
    bool seenSignificant = false;
    // For "0.005" the two leading fraction zeros bring it to -2, read as 0.5 × 10^-2; for "123" it
    // ends at 3, read as 0.123 × 10^3.
    std::size_t integerDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        if (seenSignificant) {
            ++significantPosition;
        } else if (text[i] != '0') {
            seenSignificant = true;
            significantPosition = 1;
        }
        ++integerDigits;
        ++i;
    }
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            if (!seenSignificant) {
                if (text[i] != '0')
                    seenSignificant = true;
                else
                    --significantPosition;
            }
            ++fractionDigits;
            ++i;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return NOT_A_NUMBER;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentBegin = i;
        // The cap keeps exponent * 10 from overflowing, yet lies far beyond any double's range, so
        // a capped exponent still overflows or underflows below.
        constexpr std::int64_t EXPONENT_CAP = std::int64_t{1} << 40;
        while (i < text.size() && isDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), EXPONENT_CAP);
            ++i;
        }
        if (i == exponentBegin)
            return NOT_A_NUMBER;
        if (negativeExponent)
            exponent = -exponent;
    }
    // Any trailing text, such as a second point or letters, makes the whole field NaN.
    if (i != text.size())
        return NOT_A_NUMBER;

    double value = 0;
    // from_chars starts after the sign because it does not accept a leading "+". The sign is
    // applied at the end, which also keeps "-0" as negative zero.
    const char* first = text.data() + mantissaBegin;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // When the value is out of range, the first significant digit's position plus the exponent
    // decides which way: "1e400" gives 1 + 400 > 0 and so infinity, while "1e-400" gives 1 - 400
    // and so zero.
    if (result.ec == std::errc::result_out_of_range)
        value = significantPosition + exponent > 0 ? INFINITE : 0.0;
    else if (result.ec != std::errc{} || result.ptr != last)
        return NOT_A_NUMBER;
    return negative ? -value : value;
}

double parseAsciiNumber(std::string_view text)
{
    if (text == "Infinity" || text == "+Infinity")
        return INFINITE;
    if (text == "-Infinity")
        return -INFINITE;
    // Base prefixes are recognised only without a sign, so "-0x10" goes to parseDecimal and fails
    // at the "x". A bare "0x" gives NaN because its digits are empty.
    if (text.size() >= 2 && text[0] == '0') {
        switch (text[1]) {
        case 'x':
        case 'X': return parsePowerOfTwoInteger(text.substr(2), 4);
        case 'o':
        case 'O': return parsePowerOfTwoInteger(text.substr(2), 3);
        case 'b':
        case 'B': return parsePowerOfTwoInteger(text.substr(2), 1);
        default: break;
        }
    }
    return parseDecimal(text);
}

}  // namespace

double parseNumber(QStringView text)
{
    const char16_t* const end = text.utf16() + text.size();
    double plain = 0;
    // Fast path: when readPlainDecimal reaches the end, its value is the result and no trimming or
    // copying happens.
    const char16_t* const stop = readPlainDecimal(text.utf16(), end, plain);
    if (stop != nullptr && stop == end)
        return plain;

    const QStringView trimmed = trimmedView(text);
    // An empty or all-white-space field reads as 0, not NaN.
    if (trimmed.isEmpty())
        return 0;

    // Every accepted form is ASCII; short texts are converted on the stack.
    std::array<char, 64> shortBuffer;
    std::string longBuffer;
    char* ascii = shortBuffer.data();
    // Longer texts, such as binary literals with many digits, go to a heap buffer instead.
    if (trimmed.size() > static_cast<qsizetype>(shortBuffer.size())) {
        longBuffer.resize(static_cast<std::size_t>(trimmed.size()));
        ascii = longBuffer.data();
    }
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c >= 0x80)
            return NOT_A_NUMBER;
        ascii[i] = static_cast<char>(c);
    }
    return parseAsciiNumber(std::string_view(ascii, static_cast<std::size_t>(trimmed.size())));
}

double parseNumber(QByteArrayView text)
{
    double plain = 0;
    const char* const end = text.data() + text.size();
    const char* const stop = readPlainDecimal(text.data(), end, plain);
    if (stop != nullptr && stop == end)
        return plain;
    // Rare: the white space it may hold is Unicode's, so it is read as text.
    return parseNumber(QStringView(decodeUtf8(text)));
}

}  // namespace vlt
