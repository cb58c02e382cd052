#pragma once

#include <QString>
#include <optional>

namespace vlt {

// The small read-outs of the package form, from the numbers its fields hold.

// The clock speed of `kHz` as the form spells it after the "Max clock" field: gigahertz above
// 100000 kHz and megahertz below 100000000 kHz, both cut (not rounded) to two decimals, e.g.
// "0.15 GHz 150 MHz"; "TOO MUCH" from 1000000000000 kHz on.
QString clockReadout(double kHz);

// The sum of the three stats cut down to two decimals (towards negative infinity).
double statsTotal(double perf, double stab, double build);

// The stats sum per unit cost, rounded to two decimals with halves upwards; none when the unit
// cost is 0 or the division has no finite result.
std::optional<double> scorePerCost(double statsSum, double unitCost);

// A package name from its pin count and package-name part, "14 pin DIP"; "? pin DIP" while the
// pin count is unknown.
QString composePackageName(std::optional<double> numPins, const QString& packageName);

}  // namespace vlt
