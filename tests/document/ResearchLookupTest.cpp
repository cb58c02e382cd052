/*
 * Checks findResearchByName, which returns the first entry whose name matches exactly together
 * with its position. ResearchIndex must give the same position for every name.
 */
#include <gtest/gtest.h>

#include "ResearchIndex.h"
#include "ResearchLookup.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// Only name and cost are set; the cost tells apart entries that share a name.
ResearchRecord entry(const QString& name, double cost)
{
    ResearchRecord r;
    r.name = name;
    r.cost = cost;
    return r;
}

TEST(ResearchLookup, FindsTheFirstExactMatchWithItsIndex)
{
    const std::optional<QList<ResearchRecord>> research =
        QList<ResearchRecord>{entry(u"14 pin DIP"_s, 1), entry(u"20 pin X"_s, 2), entry(u"20 pin X"_s, 3)};

    const auto match = findResearchByName(research, u"20 pin X");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->id, 1);
    // Cost 2, not 3: of the two entries named "20 pin X", the earlier one wins.
    EXPECT_EQ(match->res, entry(u"20 pin X"_s, 2));

    const auto first = findResearchByName(research, u"14 pin DIP");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 0);

    for (const char16_t* other : {u"14 pin dip", u"14 pin DIP ", u" 14 pin DIP", u"14 pin", u""})
        EXPECT_FALSE(findResearchByName(research, other)) << QString::fromUtf16(other).toStdString();
}

TEST(ResearchLookup, FindsNothingInAMissingOrEmptyList)
{
    // A missing list and an empty one both give no match, even for the empty name.
    EXPECT_FALSE(findResearchByName(std::nullopt, u"null"));
    EXPECT_FALSE(findResearchByName(QList<ResearchRecord>{}, u""));
}

TEST(ResearchLookup, IndexAnswersAsTheLinearLookupDoes)
{
    // "A" sits at 0 and 2 and an empty name at 3, so the index must return 0 for "A" and 3 for "".
    const QList<ResearchRecord> research{entry(u"A"_s, 1), entry(u"B"_s, 2), entry(u"A"_s, 3), entry(u""_s, 4)};
    const ResearchIndex index(research);
    for (const char16_t* name : {u"A", u"B", u"", u"a", u"C"}) {
        const auto match = findResearchByName(research, name);
        const auto found = index.firstIndexOf(name);
        ASSERT_EQ(found.has_value(), match.has_value()) << QString::fromUtf16(name).toStdString();
        if (match) {
            EXPECT_EQ(*found, match->id);
        }
    }
    EXPECT_FALSE(ResearchIndex().firstIndexOf(u"A"));
}

}  // namespace
}  // namespace vlt
