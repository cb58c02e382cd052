// Changes of many packages at once as plain values: which research entries go with a group of
// packages, what a paste leaves out, and that reverting each gives back the document exactly.

#include <gtest/gtest.h>

#include "DocumentBuilders.h"
#include "ModFileWriter.h"
#include "PackageGroupEdits.h"
#include "QStringPrinter.h"
#include "RecordDefaults.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::mod;
using test::package;
using test::research;

// Applies `change`, checks the outcome, reverts it and checks the first document came back.
void expectRoundTrip(const ModDocument& start, const ModChange& change, const ModDocument& expected)
{
    ModDocument document = start;
    applyChange(document, change);
    EXPECT_EQ(serializeModFile(document), serializeModFile(expected));
    revertChange(document, change);
    EXPECT_EQ(document, start);
}

TEST(PackagesRemoval, TakesEachPackagesOwnResearchEntry)
{
    // Two packages of one name take the first two entries of it; a package with res 2 keeps its
    // entry; positions come in any order, twice, or outside the list.
    const ModDocument start = mod({package(u"8 pin A"_s, 0), package(u"9 pin B"_s), package(u"8 pin A"_s, 0),
                                   package(u"7 pin C"_s, 2), package(u"6 pin D"_s)},
                                  QList<ResearchRecord>{research(u"8 pin A"_s, 1), research(u"7 pin C"_s, 2),
                                                        research(u"8 pin A"_s, 3), research(u"8 pin A"_s, 4)});
    const ModChange change = packagesRemoval(start, {3, 2, 0, 2, 17, -1});
    expectRoundTrip(start, change,
                    mod({package(u"9 pin B"_s), package(u"6 pin D"_s)},
                        QList<ResearchRecord>{research(u"7 pin C"_s, 2), research(u"8 pin A"_s, 4)}));
    EXPECT_TRUE(packagesRemoval(start, {}).isEmpty());
}

TEST(PackagesExcerpt, KeepsTheGivenOrderAndTheEntriesOfThosePackages)
{
    const ModDocument start = mod({package(u"8 pin A"_s, 0), package(u"9 pin B"_s, 0), package(u"6 pin D"_s)},
                                  QList<ResearchRecord>{research(u"8 pin A"_s, 1), research(u"9 pin B"_s, 2)});
    EXPECT_EQ(serializeModFile(packagesExcerpt(start, {1, 0})),
              serializeModFile(mod({package(u"9 pin B"_s, 0), package(u"8 pin A"_s, 0)},
                                   QList<ResearchRecord>{research(u"9 pin B"_s, 2), research(u"8 pin A"_s, 1)})));
    EXPECT_EQ(packagesExcerpt(start, {2}).research, std::nullopt);
}

TEST(PackagesPaste, LeavesOutNamesTakenAndAppendsTheRest)
{
    const ModDocument pasted =
        mod({package(u"8 pin A"_s, 0), package(u"5 pin E"_s, 0), package(u"14 pin DIP"_s), package(u"5 pin E"_s),
             package(u"4 pin F"_s)},
            QList<ResearchRecord>{research(u"8 pin A"_s, 9), research(u"5 pin E"_s, 8), research(u"Other"_s, 7)});
    const struct {
        const char* what;
        ModDocument start;
        ModDocument expected;
    } cases[] = {
        {"into a mod without a research list", mod({package(u"8 pin A"_s)}, std::nullopt),
         mod({package(u"8 pin A"_s), package(u"5 pin E"_s, 0), package(u"4 pin F"_s)},
             QList<ResearchRecord>{research(u"5 pin E"_s, 8)})},
        {"into an empty mod with entries", mod({}, QList<ResearchRecord>{research(u"Z"_s, 1)}),
         mod({package(u"8 pin A"_s, 0), package(u"5 pin E"_s, 0), package(u"4 pin F"_s)},
             QList<ResearchRecord>{research(u"Z"_s, 1), research(u"8 pin A"_s, 9), research(u"5 pin E"_s, 8)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PackagesPaste paste = packagesPaste(c.start, pasted);
        EXPECT_EQ(paste.added, c.expected.packages.size() - c.start.packages.size());
        expectRoundTrip(c.start, paste.change, c.expected);
    }
    const PackagesPaste intoFirst = packagesPaste(cases[0].start, pasted);
    EXPECT_EQ(intoFirst.leftOut, (QStringList{u"8 pin A"_s, u"14 pin DIP"_s, u"5 pin E"_s}));
}

}  // namespace
}  // namespace vlt
