/*
 * Checks cutAtCharacter on QString and QStringView alike. Text is kept up to the limit in UTF-16
 * units, but a surrogate pair that the limit would split is dropped whole.
 */
#include "TextCut.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace vlt {
namespace {

TEST(TextCut, CutsAtTheLimitButNeverInsideASurrogatePair)
{
    const QString grin = QString::fromUtf16(u"\U0001F600");  // two UTF-16 code units
    struct Case {
        const char* label;
        QString text;
        qsizetype limit;
        QString cut;
    };
    const Case cases[] = {
        {"within the limit", QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {"cut at the limit", QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {"the pair kept whole", QStringLiteral("ab") + grin + QStringLiteral("c"), 4, QStringLiteral("ab") + grin},
        {"the pair dropped whole", QStringLiteral("ab") + grin, 3, QStringLiteral("ab")},
        {"a pair alone under a limit of one", grin, 1, QString()},
        {"a limit of nothing", QStringLiteral("abc"), 0, QString()},
        // Within the limit nothing is taken, not even a lone high half at the end.
        {"a lone high half within the limit", QStringLiteral("a") + grin.front(), 2,
         QStringLiteral("a") + grin.front()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(cutAtCharacter(c.text, c.limit), c.cut);
        EXPECT_EQ(cutAtCharacter(QStringView(c.text), c.limit).toString(), c.cut);
    }
}

}  // namespace
}  // namespace vlt
