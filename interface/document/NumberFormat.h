#pragma once

#include <QString>

namespace vlt {

// Nearest whole number, halves rounded towards +infinity (2.5 → 3, -2.5 → -2).
// NaN and the infinities come back unchanged.
double roundHalfUp(double value);

// Nearest hundredth, halves rounded towards +infinity. The value is rounded as its shortest
// decimal text reads, so 12.345 gives 12.35 although the double just below 12.345 is stored.
double roundHalfUpToCents(double value);

// The hundredth at or below the decimal the value reads as (towards -infinity): 0.29 → 0.29
// although the double stored for 0.29 lies just below it, 0.285 → 0.28, -0.011 → -0.02.
// NaN and the infinities come back unchanged.
double floorToCents(double value);

// The shortest decimal text of `value` (as formatNumber writes it) with every run of digits
// grouped in threes from its right end by one space: 1234567 → "1 234 567",
// 0.12345 → "0.12 345", -5000 → "-5 000". "NaN" and "Infinity" stay as they are.
QString groupThousands(double value);

}  // namespace vlt
