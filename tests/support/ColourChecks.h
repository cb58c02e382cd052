#pragma once

#include <QColor>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vlt::test {

// The opaque colour a translucent top leaves over the ground beneath it.
inline QColor over(const QColor& top, const QColor& ground)
{
    const double a = top.alphaF();
    auto mix = [a](int t, int g) { return static_cast<int>(std::lround(t * a + g * (1 - a))); };
    return QColor(mix(top.red(), ground.red()), mix(top.green(), ground.green()), mix(top.blue(), ground.blue()));
}

// Whether each channel lies within the tolerance, which absorbs rounding in painting and blending.
inline ::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not near "
                                         << expected.name().toStdString();
}

}  // namespace vlt::test
