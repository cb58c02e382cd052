#pragma once

#include <QString>
#include <optional>

namespace vlt {

// The small read-outs of the package form, from the numbers its fields hold.

// The clock speed of `kHz` as the form spells it after the "Max clock" field: gigahertz above
// 100000 kHz and megahertz below 100000000 kHz, both cut (not rounded) to two decimals, e.g.
// "0.15 GHz 150 MHz"; "TOO MUCH" from 1000000000000 kHz on.
QString clockReadout(double kHz);

// The sum of the three stats cut down to two decimals (towards negative infinity), as the sum
// reads in decimals: 0.29 stays 0.29, 0.285 gives 0.28, -0.011 gives -0.02.
double statsTotal(double perf, double stab, double build);

// The stats sum per unit cost, rounded to two decimals with halves upwards as the ratio reads in
// decimals (0.145 gives 0.15); none when the unit cost is 0 or the division has no finite result.
std::optional<double> scorePerCost(double statsSum, double unitCost);

// A package name from its pin count and package-name part, "14 pin DIP"; "? pin DIP" while the
// pin count is unknown.
QString composePackageName(std::optional<double> numPins, const QString& packageName);

}  // namespace vlt
