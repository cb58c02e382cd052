#pragma once

#include <QStringView>
#include <array>
#include <optional>

#include "ModConstants.h"
#include "PackageRecord.h"
#include "ResearchRecord.h"

namespace vlt {

// A number field of the package form: its caption, the member of the record it edits, the step
// of its arrows, its bounds, the hint it shows while empty, its object name and its tooltip.
// A tooltip with "%1" names `tooltipLimit` there.
template <typename Record>
struct FormNumber {
    QStringView caption;
    double Record::*member = nullptr;
    double step = 1;
    std::optional<double> minimum;
    std::optional<double> maximum;
    QStringView placeholder;
    QStringView objectName;
    QStringView tooltip;
    double tooltipLimit = 0;
};

// No placeholder, no tooltip.
inline constexpr QStringView NO_TEXT;

// The numbers of each part of the form, in the order they stand there and take the keyboard.
inline constexpr std::array<FormNumber<PackageRecord>, 3> STATS_NUMBERS{{
    {u"Performance", &PackageRecord::perf, 0.01, std::nullopt, std::nullopt, NO_TEXT, u"perf", NO_TEXT, 0},
    {u"Stability", &PackageRecord::stab, 0.01, std::nullopt, std::nullopt, NO_TEXT, u"stab", NO_TEXT, 0},
    {u"Build", &PackageRecord::build, 0.01, std::nullopt, std::nullopt, NO_TEXT, u"build", NO_TEXT, 0},
}};

inline constexpr std::array<FormNumber<PackageRecord>, 3> BASICS_NUMBERS{{
    {u"Design cost", &PackageRecord::cost, 1, 0, 1000000000, u"in $", u"cost", NO_TEXT, 0},
    {u"Design time", &PackageRecord::time, 1, 0, 9999, u"in days", u"time", NO_TEXT, 0},
    {u"Unit cost", &PackageRecord::unit, 0.01, 0, 1000, u"in $", u"unit", NO_TEXT, 0},
}};

// Two to a row.
inline constexpr std::array<FormNumber<ResearchRecord>, 6> RESEARCH_NUMBERS{{
    {u"Research cost", &ResearchRecord::cost, 1, 0, 1000000000, u"in $", u"researchCost",
     u"Fixed one-time cost at the beginning of the research", 0},
    {u"Research points", &ResearchRecord::resPoints, 1, 0, 1000000, NO_TEXT, u"researchPoints",
     u"Research points necessary to finish researching the technology", 0},
    {u"Required exp", &ResearchRecord::xp, 1, 0, 1000000, NO_TEXT, u"researchXp",
     u"CPU experience required to unlock the research (100 exp = 1 level)", 0},
    {u"Unlock year", &ResearchRecord::year, 1, 0, 10000, NO_TEXT, u"researchYear",
     u"Earliest year the package can be researched", 0},
    {u"X position", &ResearchRecord::x, 0.01, 0, 200, NO_TEXT, u"researchX",
     u"Horizontal R&D Position\n1 = width of one research box plus margin\n(1-%1)", RESEARCH_X_MAX},
    {u"Y position", &ResearchRecord::y, 0.01, 0, 100, NO_TEXT, u"researchY",
     u"Vertical R&D Position\n1 = height of one research box plus margin\n"
     u"(0-%1, 0 = default row based on package type)",
     RESEARCH_Y_MAX},
}};

// The clock, with its read-out beside it.
inline constexpr std::array<FormNumber<PackageRecord>, 1> LIMITATION_NUMBERS{{
    {u"Max clock", &PackageRecord::maxClock, 1, 200, 1000000000000.0, u"in kHz", u"maxClock",
     u"Highest supported clock speed in kHz", 0},
}};

}  // namespace vlt
