#pragma once

#include <cstdint>

namespace vlt {

// Reads the plainest and by far the commonest numbers of a mod file, an optional
// "-", digits and at most one ".", from `begin` up to the first character that
// cannot continue them. The value is exact: at most 15 digits make a whole
// number a double holds exactly, and one division by an exact power of ten
// rounds it to the nearest double, as the full reading would. Gives where the
// reading stopped, or nullptr when the text there has no digit or too many to be
// read this way (the caller then uses the full reading). For UTF-16 and UTF-8 text alike.
template <typename Char>
const Char* readPlainDecimal(const Char* begin, const Char* end, double& value)
{
    constexpr int MAX_DIGITS = 15;
    static constexpr double POWERS_OF_TEN[MAX_DIGITS + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const Char* c = begin;
    const bool negative = c != end && *c == '-';
    if (negative)
        ++c;
    // Unsigned arithmetic: a run of too many digits wraps harmlessly before it is refused.
    std::uint64_t mantissa = 0;
    const Char* const integerBegin = c;
    for (; c != end && *c >= '0' && *c <= '9'; ++c)
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*c - '0');
    auto digits = c - integerBegin;
    decltype(digits) fractionDigits = 0;
    if (c != end && *c == '.') {
        const Char* const fractionBegin = ++c;
        for (; c != end && *c >= '0' && *c <= '9'; ++c)
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*c - '0');
        fractionDigits = c - fractionBegin;
        digits += fractionDigits;
    }
    if (digits == 0 || digits > MAX_DIGITS)
        return nullptr;
    double magnitude = static_cast<double>(mantissa);
    if (fractionDigits > 0)
        magnitude /= POWERS_OF_TEN[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return c;
}

}  // namespace vlt
