// A form's draft as a line of text, for the recovery copy: every value comes back as typed (empty
// fields, infinities, the sign of zero and any character included), and a line that holds no
// whole draft reads as none.
#include "FormDraftText.h"

#include <gtest/gtest.h>

#include <limits>

#include "DocumentComparison.h"
#include "QStringPrinter.h"
#include "RecordDefaults.h"

namespace vlt {
namespace {

using namespace Qt::StringLiterals;

// Quiet NaN put in number fields that must come back as NaN; the round trip is compared through
// sameNumber, which matches any NaN with any NaN.
constexpr double NOTHING = std::numeric_limits<double>::quiet_NaN();
constexpr double HUGE_NUMBER = std::numeric_limits<double>::infinity();

// The name holds &, =, %, |, ;, a non-ASCII letter and a line feed, and the numbers include NaN,
// both infinities, -0.0, 0.1 and 1e300. withResearch picks between a research entry and a pin
// count, so each optional part is tested both present and absent.
PackageFormDraft typedPackage(bool withResearch)
{
    PackageFormDraft form{7, {newPackage(), std::nullopt, u"Custom"_s, u"Odd & = % | ; \u00e9\nname"_s, std::nullopt}};
    form.draft.package.name = u"Odd & = % | ; \u00e9\nname"_s;
    form.draft.package.cost = NOTHING;
    form.draft.package.perf = HUGE_NUMBER;
    form.draft.package.stab = -0.0;
    form.draft.package.build = 0.1;
    form.draft.package.unit = -HUGE_NUMBER;
    if (withResearch) {
        form.draft.research = newResearchEntry(u"Custom"_s, u"Odd"_s);
        form.draft.research->x = NOTHING;
        form.draft.research->year = 1e300;
    } else {
        form.draft.numPins = 40;
    }
    return form;
}

TEST(FormDraftText, EveryDraftComesBackAsTyped)
{
    for (const bool withResearch : {true, false}) {
        SCOPED_TRACE(withResearch ? "with research" : "without research");
        const PackageFormDraft typed = typedPackage(withResearch);
        const QByteArray line = formDraftText(typed);
        // The line must hold no line feed even though the name typed has one.
        EXPECT_FALSE(line.contains('\n'));
        const std::optional<FormDraft> read = readFormDraftText(line);
        ASSERT_TRUE(read && std::holds_alternative<PackageFormDraft>(*read));
        const PackageFormDraft& back = std::get<PackageFormDraft>(*read);
        EXPECT_EQ(back.position, typed.position);
        EXPECT_TRUE(testing::samePackage(back.draft.package, typed.draft.package));
        ASSERT_EQ(back.draft.research.has_value(), withResearch);
        if (withResearch) {
            EXPECT_TRUE(testing::sameResearch(*back.draft.research, *typed.draft.research));
        }
        EXPECT_EQ(back.draft.packageType, typed.draft.packageType);
        EXPECT_EQ(back.draft.packageName, typed.draft.packageName);
        EXPECT_EQ(back.draft.numPins, typed.draft.numPins);
    }

    // Header settings take the same round trip, with an empty version field and a name holding a
    // line feed, a percent sign and a non-ASCII letter.
    const ModMeta meta{u"Ann & Bo"_s, u"Tiny\n\u00c9lite %41"_s, u""_s, u"0.2.12"_s, u"1.0.0"_s};
    const std::optional<FormDraft> read = readFormDraftText(formDraftText(meta));
    ASSERT_TRUE(read && std::holds_alternative<ModMeta>(*read));
    EXPECT_EQ(std::get<ModMeta>(*read), meta);
}

TEST(FormDraftText, ALineHoldingNoWholeDraftReadsAsNone)
{
    const QByteArray whole = formDraftText(typedPackage(false));
    // Extra keys after a whole draft still read as a draft.
    EXPECT_TRUE(readFormDraftText(whole + "&later=1"));  // keys a later program adds are passed over

    // Each broken line is made from the whole one by a single replace, so that it differs in just
    // one thing.
    const struct {
        const char* label;
        QByteArray line;
    } cases[] = {
        {"nothing", ""},
        {"a form this program does not know", "form=table&position=1"},
        {"a package form without its package", "form=package&position=1&type=DIP&part=DIP&pins=14"},
        {"no position", QByteArray(whole).replace("position=7", "place=7")},
        {"a position before the first package", QByteArray(whole).replace("position=7", "position=-1")},
        {"a number that is none", QByteArray(whole).replace("p.time=", "p.time=soon")},
        {"a name that is not UTF-8", QByteArray(whole).replace("p.name=", "p.name=%FF")},
        {"settings without the author", "form=settings&m.name=A&m.version=1&m.gameVersion=2&m.toolVersion=3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Guards each case: if the replaced text were not in the line, the case would be testing
        // the valid draft.
        EXPECT_NE(c.line, whole);
        EXPECT_FALSE(readFormDraftText(c.line));
    }
}

}  // namespace
}  // namespace vlt
