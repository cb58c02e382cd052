/*
 * Checks that trimmedText and trimmedView strip from both ends only ASCII white space, byte-order
 * marks and the Unicode space and separator characters. U+0085, the zero-width space and
 * everything inside the text stay untouched, and both forms must agree.
 */
#include "TextTrim.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace vlt {
namespace {

TEST(TextTrim, TrimsTheReadersWhiteSpaceAndNothingElse)
{
    struct Case {
        const char* label;
        QString text;
        QString trimmed;
    };
    const Case cases[] = {
        {"empty", QString(), QString()},
        {"ASCII white space at both ends", QStringLiteral("\t\n\v\f\r x y \r\n"), QStringLiteral("x y")},
        {"byte-order marks go", QString::fromUtf16(u"\uFEFFname\uFEFF"), QStringLiteral("name")},
        {"only byte-order marks", QString::fromUtf16(u"\uFEFF\uFEFF"), QString()},
        {"Unicode spaces and separators go",
         QString::fromUtf16(u"\u00A0\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000a\u3000"), QStringLiteral("a")},
        {"next-line stays", QString::fromUtf16(u"\u0085a\u0085"), QString::fromUtf16(u"\u0085a\u0085")},
        {"zero-width space stays", QString::fromUtf16(u"\u200Ba"), QString::fromUtf16(u"\u200Ba")},
        {"inner white space stays", QString::fromUtf16(u" a\uFEFF b "), QString::fromUtf16(u"a\uFEFF b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(trimmedText(c.text), c.trimmed);
        EXPECT_EQ(trimmedView(c.text).toString(), c.trimmed);
    }
}

}  // namespace
}  // namespace vlt
