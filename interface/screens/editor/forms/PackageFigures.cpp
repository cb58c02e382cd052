#include "PackageFigures.h"

#include <charconv>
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

namespace {

// The decimal a sum of typed numbers stands for: adding their doubles can leave a trace in the
// last of the seventeen digits (0.7 + 0.1 gives 0.7999999999999999), which fifteen digits, as
// many as any double keeps through its decimal text, drop. A lone number is read as it is.
double sumAsTyped(double perf, double stab, double build)
{
    const double sum = perf + stab + build;
    const int terms = (perf != 0) + (stab != 0) + (build != 0);
    if (terms < 2 || !std::isfinite(sum))
        return sum;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, sum, std::chars_format::general, 15);
    double read = sum;
    std::from_chars(text, written.ptr, read);
    return read;
}

}  // namespace

double statsTotal(double perf, double stab, double build)
{
    return floorToCents(sumAsTyped(perf, stab, build));
}

std::optional<double> scorePerCost(double statsSum, double unitCost)
{
    if (unitCost == 0)
        return std::nullopt;
    const double ratio = roundHalfUpToCents(statsSum / unitCost);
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
