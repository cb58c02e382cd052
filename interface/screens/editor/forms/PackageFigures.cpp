#include "PackageFigures.h"

#include <cmath>

#include "NumberText.h"

namespace vlt {

namespace {

// Nearest whole number, halves towards positive infinity, exact also just below a half.
double roundHalfUpward(double value)
{
    const double down = std::floor(value);
    return value - down >= 0.5 ? down + 1 : down;
}

}  // namespace

QString clockReadout(double kHz)
{
    QString text;
    if (kHz >= 1e12)
        text = QStringLiteral("TOO MUCH");
    else if (kHz > 100000)
        text = formatNumber(std::floor(kHz / 10000) / 100) + QStringLiteral(" GHz");
    if (kHz < 1e8) {
        if (!text.isEmpty())
            text += u' ';
        text += formatNumber(std::floor(kHz / 10) / 100) + QStringLiteral(" MHz");
    }
    return text;
}

double statsTotal(double perf, double stab, double build)
{
    return std::floor((perf + stab + build) * 100) / 100;
}

std::optional<double> scorePerCost(double statsSum, double unitCost)
{
    if (unitCost == 0)
        return std::nullopt;
    const double ratio = roundHalfUpward(statsSum / unitCost * 100) / 100;
    if (!std::isfinite(ratio))
        return std::nullopt;
    return ratio;
}

QString composePackageName(std::optional<double> numPins, const QString& packageName)
{
    const QString pins = numPins ? formatNumber(*numPins) : QStringLiteral("?");
    return pins + QStringLiteral(" pin ") + packageName;
}

}  // namespace vlt
