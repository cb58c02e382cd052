/*
 * Compares parsed documents field by field, using the equality a file's numbers need, for tests
 * that read one text in several ways. sameNumber counts any NaN equal to any NaN and tells 0.0
 * from -0.0. samePackage and sameResearch apply it to each numeric field and plain == to the rest.
 * sameList and sameDocument return gtest AssertionResults that name the first part that differs,
 * so EXPECT_TRUE reports where two readings part.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "ModDocument.h"

namespace vlt::testing {

// Numbers as the file keeps them: every NaN is alike, and zero's sign counts.
inline bool sameNumber(double a, double b)
{
    // Plain == would call a NaN unequal to itself and -0.0 equal to 0.0; here sameNumber(NaN, NaN)
    // is true and sameNumber(-0.0, 0.0) is false.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

inline bool samePackage(const PackageRecord& a, const PackageRecord& b)
{
    return a.name == b.name && sameNumber(a.cost, b.cost) && sameNumber(a.time, b.time) && sameNumber(a.unit, b.unit) &&
           sameNumber(a.perf, b.perf) && sameNumber(a.stab, b.stab) && sameNumber(a.build, b.build) &&
           sameNumber(a.res, b.res) && sameNumber(a.maxClock, b.maxClock) && a.maxCore == b.maxCore && a.img == b.img;
}

inline bool sameResearch(const ResearchRecord& a, const ResearchRecord& b)
{
    return a.name == b.name && a.tab == b.tab && a.category == b.category && sameNumber(a.cost, b.cost) &&
           sameNumber(a.resPoints, b.resPoints) && sameNumber(a.xp, b.xp) && sameNumber(a.year, b.year) &&
           sameNumber(a.res, b.res) && sameNumber(a.x, b.x) && sameNumber(a.reqRes, b.reqRes) && sameNumber(a.y, b.y);
}

// Sizes are compared first, so b[i] stays in range. Only the first differing row is reported, by
// its index.
template <typename Record, typename Same>
::testing::AssertionResult sameList(const char* what, const QList<Record>& a, const QList<Record>& b, Same same)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << what << ": " << a.size() << " rows against " << b.size();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return ::testing::AssertionFailure() << what << " row " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameDocument(const ModDocument& a, const ModDocument& b)
{
    if (!(a.meta == b.meta))
        return ::testing::AssertionFailure() << "headers differ";
    if (auto packages = sameList("packages", a.packages, b.packages, samePackage); !packages)
        return packages;
    // The earlier check leaves both research lists present or both missing, so *b.research is only
    // read when it holds a value.
    if (a.research.has_value() != b.research.has_value())
        return ::testing::AssertionFailure() << "one research list is missing";
    if (a.research)
        return sameList("research", *a.research, *b.research, sameResearch);
    return ::testing::AssertionSuccess();
}

}  // namespace vlt::testing
