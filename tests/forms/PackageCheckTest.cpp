// The package form's save check as a pure function: each case a draft as the user left the
// form, the message expected (empty: it may be saved) and the corrections expected.

#include "PackageCheck.h"

#include <gtest/gtest.h>

#include <QtNumeric>
#include <functional>

#include "ModFileWriter.h"
#include "RecordDefaults.h"
#include "SampleRecords.h"

namespace vlt {
namespace {

const QString PIN_MESSAGE = QStringLiteral("Pin count must be between <strong>2</strong> and <strong>9999</strong>!");
const QString X_MESSAGE =
    QStringLiteral("The maximum <strong>X position</strong> in this version of Voltaria is <strong>110</strong>.<br>"
                   "No research beyond that point will show up in the game.");
const QString Y_MESSAGE =
    QStringLiteral("The maximum <strong>Y position</strong> in this version of Voltaria is <strong>19</strong>.<br>"
                   "No research beyond that point will show up in the game.");
const QString BLANK_MESSAGE = QStringLiteral("Package name must not be blank!");

QString tooLargeMessage(const char* label)
{
    return QStringLiteral("<strong>%1</strong> is too large.").arg(QString::fromUtf8(label));
}

QString emptyMessage(const char* label)
{
    return QStringLiteral("<strong>%1</strong> must be a number.").arg(QString::fromUtf8(label));
}

// "40 pin DIP" with research of its own, its entry at (12, 3).
PackageDraft researchedDraft()
{
    PackageDraft draft;
    draft.package = test::packageWith(newPackage(), QStringLiteral("40 pin DIP"), QStringLiteral("DIP40"),
                                      {2500, 10, 4, 3, 3, 2, 0});
    draft.package.maxClock = 100000;
    draft.research = test::researchWith(newResearchEntry(QStringLiteral("DIP"), QStringLiteral("DIP")),
                                        {7000, 250, 300, 1985}, 12, 3);
    draft.packageType = QStringLiteral("DIP");
    draft.packageName = QStringLiteral("DIP");
    draft.numPins = 40;
    return draft;
}

// The same package marked researched; its hidden entry lies far off the grid.
PackageDraft plainDraft()
{
    PackageDraft draft = researchedDraft();
    draft.package.res = 1;
    draft.research->x = 500;
    draft.research->y = 500;
    return draft;
}

using Change = std::function<void(PackageDraft&)>;

// The draft's records as a mod file writes them.
QString written(const PackageDraft& draft)
{
    ModDocument document;
    document.packages = {draft.package};
    if (draft.research)
        document.research = QList{*draft.research};
    return serializeModFile(document);
}

TEST(PackageCheck, CorrectsAndReportsTheFirstFaultInOrder)
{
    const double nan = qQNaN();
    const double inf = qInf();
    const struct {
        const char* what;
        PackageDraft draft;
        Change typed;
        QString message;
        Change corrected;  // what the check changes in the draft; nothing else may change
    } cases[] = {
        {"bounds are inclusive",
         researchedDraft(),
         [](PackageDraft& d) { d.research->x = 110, d.research->y = 19; },
         {},
         {}},
        {"X beyond the maximum", researchedDraft(), [](PackageDraft& d) { d.research->x = 110.01; }, X_MESSAGE, {}},
        {"Y beyond the maximum", researchedDraft(), [](PackageDraft& d) { d.research->y = 19.5; }, Y_MESSAGE, {}},
        {"X before pins",
         researchedDraft(),
         [](PackageDraft& d) { d.research->x = 200, d.numPins = 0; },
         X_MESSAGE,
         {}},
        {"empty X moves to 1",
         researchedDraft(),
         [nan](PackageDraft& d) { d.research->x = nan; },
         {},
         [](PackageDraft& d) { d.research->x = 1; }},
        {"X below 1 moves to 1",
         researchedDraft(),
         [](PackageDraft& d) { d.research->x = 0.5; },
         {},
         [](PackageDraft& d) { d.research->x = 1; }},
        {"negative Y means the default row", researchedDraft(), [](PackageDraft& d) { d.research->y = -4; }, {}, {}},
        {"positions unchecked when researched", plainDraft(), {}, {}, {}},
        {"max clock raised",
         plainDraft(),
         [](PackageDraft& d) { d.package.maxClock = 150; },
         {},
         [](PackageDraft& d) { d.package.maxClock = 200; }},
        {"empty max clock",
         plainDraft(),
         [nan](PackageDraft& d) { d.package.maxClock = nan; },
         {},
         [](PackageDraft& d) { d.package.maxClock = 200; }},
        {"negative core",
         plainDraft(),
         [](PackageDraft& d) { d.package.maxCore = QStringLiteral("-1"); },
         {},
         [](PackageDraft& d) { d.package.maxCore = QStringLiteral("0"); }},
        {"unknown core kept", plainDraft(), [](PackageDraft& d) { d.package.maxCore = QStringLiteral("9"); }, {}, {}},
        {"time raised, cost kept",
         plainDraft(),
         [](PackageDraft& d) { d.package.time = -3, d.package.cost = -3; },
         {},
         [](PackageDraft& d) { d.package.time = 0; }},
        {"pins below", plainDraft(), [](PackageDraft& d) { d.numPins = 1; }, PIN_MESSAGE, {}},
        {"pins above", plainDraft(), [](PackageDraft& d) { d.numPins = 10000; }, PIN_MESSAGE, {}},
        {"pins empty", plainDraft(), [](PackageDraft& d) { d.numPins.reset(); }, PIN_MESSAGE, {}},
        {"pins fractional", plainDraft(), [](PackageDraft& d) { d.numPins = 2.5; }, {}, {}},
        {"corrections stay when a later step fails", plainDraft(),
         [](PackageDraft& d) { d.package.maxClock = 150, d.numPins = 0; }, PIN_MESSAGE,
         [](PackageDraft& d) { d.package.maxClock = 200; }},
        {"blank part", plainDraft(), [](PackageDraft& d) { d.packageName.clear(); }, BLANK_MESSAGE, {}},
        {"empty stats field, first in the form's order",
         plainDraft(),
         [nan](PackageDraft& d) { d.package.build = nan, d.package.cost = nan; },
         emptyMessage("Build"),
         {}},
        {"empty unit cost",
         plainDraft(),
         [nan](PackageDraft& d) { d.package.unit = nan; },
         emptyMessage("Unit cost"),
         {}},
        {"empty research field before max clock", researchedDraft(),
         [nan](PackageDraft& d) { d.research->year = nan, d.research->y = nan, d.package.maxClock = nan; },
         emptyMessage("Unlock year"), [](PackageDraft& d) { d.package.maxClock = 200; }},
        {"empty Y position",
         researchedDraft(),
         [nan](PackageDraft& d) { d.research->y = nan; },
         emptyMessage("Y position"),
         {}},
        {"a hidden entry's empty field passes",
         plainDraft(),
         [nan](PackageDraft& d) { d.research->cost = nan; },
         {},
         {}},
        // A number typed beyond a double ("1e400") is held as an infinity: refused as too
        // large, not as no number, in the same order; the corrections of the earlier steps
        // still apply to it, and a position beyond the grid is the position's message.
        {"design cost too large",
         plainDraft(),
         [inf](PackageDraft& d) { d.package.cost = inf; },
         tooLargeMessage("Design cost"),
         {}},
        {"too large and empty: the first in the form's order",
         plainDraft(),
         [nan, inf](PackageDraft& d) { d.package.stab = -inf, d.package.unit = nan; },
         tooLargeMessage("Stability"),
         {}},
        {"max clock too large",
         plainDraft(),
         [inf](PackageDraft& d) { d.package.maxClock = inf; },
         tooLargeMessage("Max clock"),
         {}},
        {"max clock far below is raised",
         plainDraft(),
         [inf](PackageDraft& d) { d.package.maxClock = -inf; },
         {},
         [](PackageDraft& d) { d.package.maxClock = 200; }},
        {"research points too large",
         researchedDraft(),
         [inf](PackageDraft& d) { d.research->resPoints = inf; },
         tooLargeMessage("Research points"),
         {}},
        {"X too large is beyond the maximum",
         researchedDraft(),
         [inf](PackageDraft& d) { d.research->x = inf; },
         X_MESSAGE,
         {}},
        {"empty fields come after the pin count",
         plainDraft(),
         [nan](PackageDraft& d) { d.package.perf = nan, d.numPins.reset(); },
         PIN_MESSAGE,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PackageDraft draft = c.draft;
        if (c.typed)
            c.typed(draft);
        PackageDraft expected = draft;
        if (c.corrected)
            c.corrected(expected);
        const PackageCheck check = checkPackageDraft(draft);
        EXPECT_EQ(check.message, c.message);
        // NaN never equals itself: compare what the file would hold.
        EXPECT_EQ(written(check.draft), written(expected));
        EXPECT_EQ(check.draft.numPins, expected.numPins);
    }
}

// A package read as needing research without an entry of its own gets the default entry when
// it passes, on the grid like any entry the form shows.
TEST(PackageCheck, APackageNeedingResearchWithoutAnEntryGetsOneOnTheGrid)
{
    PackageDraft draft = researchedDraft();
    draft.research.reset();
    draft.packageType = QStringLiteral("PLCC");
    draft.packageName = QStringLiteral("PLCC");
    const PackageCheck check = checkPackageDraft(draft);
    EXPECT_TRUE(check.message.isEmpty());
    ResearchRecord expected = newResearchEntry(QStringLiteral("PLCC"), QStringLiteral("PLCC"));
    expected.x = 1;
    EXPECT_EQ(check.draft.research, std::optional(expected));

    // None while a fault keeps the form open, nor for a package that needs no research.
    draft.numPins = 0;
    EXPECT_FALSE(checkPackageDraft(draft).draft.research);
    PackageDraft researched = plainDraft();
    researched.research.reset();
    EXPECT_FALSE(checkPackageDraft(researched).draft.research);
}

}  // namespace
}  // namespace vlt
