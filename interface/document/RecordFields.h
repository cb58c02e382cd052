#pragma once

#include "PackageRecord.h"
#include "RecordField.h"
#include "ResearchRecord.h"

namespace vlt {

// The fields of a package row in the order the file stores them, with the
// values the reader gives the fields a short row leaves out.
inline constexpr std::array<RecordField<PackageRecord>, 11> PACKAGE_FIELDS{{
    textField(u"name", &PackageRecord::name, u"none", TextValues::Distinct),
    numberField(u"cost", &PackageRecord::cost, 0),
    numberField(u"time", &PackageRecord::time, 0),
    numberField(u"unit", &PackageRecord::unit, 0),
    numberField(u"perf", &PackageRecord::perf, 0),
    numberField(u"stab", &PackageRecord::stab, 0),
    numberField(u"build", &PackageRecord::build, 0),
    numberField(u"res", &PackageRecord::res, 1),
    numberField(u"maxClock", &PackageRecord::maxClock, 200),
    textField(u"maxCore", &PackageRecord::maxCore, u"0", TextValues::Repeated),
    textField(u"img", &PackageRecord::img, u"DIP14", TextValues::Repeated),
}};

// The fields of a research row in file order, with the reader's values for missing ones.
inline constexpr std::array<RecordField<ResearchRecord>, 11> RESEARCH_FIELDS{{
    textField(u"name", &ResearchRecord::name, u"null", TextValues::Distinct),
    textField(u"tab", &ResearchRecord::tab, u"CPU", TextValues::Repeated),
    textField(u"category", &ResearchRecord::category, u"Custom", TextValues::Repeated),
    numberField(u"cost", &ResearchRecord::cost, 0),
    numberField(u"resPoints", &ResearchRecord::resPoints, 0),
    numberField(u"xp", &ResearchRecord::xp, 0),
    numberField(u"year", &ResearchRecord::year, 0),
    numberField(u"res", &ResearchRecord::res, 1),
    numberField(u"x", &ResearchRecord::x, 0),
    numberField(u"reqRes", &ResearchRecord::reqRes, 1),
    numberField(u"y", &ResearchRecord::y, 0),
}};

// The field table of a row record, for code written once for both kinds of row.
template <typename Record>
struct RecordFields;

template <>
struct RecordFields<PackageRecord> {
    static constexpr const auto& all = PACKAGE_FIELDS;
};

template <>
struct RecordFields<ResearchRecord> {
    static constexpr const auto& all = RESEARCH_FIELDS;
};

}  // namespace vlt
