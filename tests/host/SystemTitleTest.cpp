/*
 * Checks that systemTitle leaves a title of up to LONGEST_SYSTEM_TITLE UTF-16 units as it is and
 * cuts a longer one to end in an ellipsis, dropping a whole surrogate pair rather than half of
 * one.
 */
#include <gtest/gtest.h>

#include "SystemTitle.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(SystemTitle, KeepsShortTitlesAndCutsLongOnesWithAnEllipsisNeverInsideACharacter)
{
    const QString longest(LONGEST_SYSTEM_TITLE, u'W');
    const QString clef = u"\U0001D11E"_s;  // two UTF-16 units
    // With the pair at units LONGEST-2 and LONGEST-1, keeping LONGEST-1 units would split it, so
    // the pair goes too and the result is one unit short of the limit.
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"empty", {}, {}},
        {"short", u"Save Chips 1.0"_s, u"Save Chips 1.0"_s},
        {"exactly the longest", longest, longest},
        {"one more", longest + u'X', QString(LONGEST_SYSTEM_TITLE - 1, u'W') + u'\u2026'},
        {"a pair of units across the cut", QString(LONGEST_SYSTEM_TITLE - 2, u'W') + clef + u"tail"_s,
         QString(LONGEST_SYSTEM_TITLE - 2, u'W') + u'\u2026'},
        {"a pair of units before the cut", QString(LONGEST_SYSTEM_TITLE - 3, u'W') + clef + u"tail"_s,
         QString(LONGEST_SYSTEM_TITLE - 3, u'W') + clef + u'\u2026'},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(systemTitle(row.text), row.expected);
        EXPECT_LE(systemTitle(row.text).size(), LONGEST_SYSTEM_TITLE);
    }
}

}  // namespace
}  // namespace vlt
