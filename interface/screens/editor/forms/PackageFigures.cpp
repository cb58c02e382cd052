#include "PackageFigures.h"

#include <cmath>

#include "NumberFormat.h"
#include "NumberText.h"

namespace vlt {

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
    const double ratio = roundHalfUp(statsSum / unitCost * 100) / 100;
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
