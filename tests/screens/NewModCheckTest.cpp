#include "NewModCheck.h"

#include <gtest/gtest.h>

namespace vlt {
namespace {

struct CheckCase {
    const char* label;
    NewModFields typed;
    NewModFields cleaned;
    NewModFieldFlags faulty;
    QString error;
};

const QString kEmpty = QStringLiteral("All fields must be filled in!");
const QString kBrackets = QStringLiteral("Names must not contain square brackets []!");

TEST(NewModCheck, CleansAndChecksTheThreeFields)
{
    const QString thirty(30, u'n');
    const QString twentyFour(24, u'a');
    const QString grin = QString::fromUtf16(u"\U0001F600");  // two UTF-16 code units
    const CheckCase cases[] = {
        {"all good", {"My Mod", "Ann", "1.0"}, {"My Mod", "Ann", "1.0"}, {}, {}},
        {"outer white space goes, inner stays", {"  My  Mod  ", "\tAnn\n", " 1.0 "}, {"My  Mod", "Ann", "1.0"}, {}, {}},
        {"spaces only", {"   ", "Ann", "1.0"}, {"", "Ann", "1.0"}, {true, false, false}, kEmpty},
        {"a byte-order mark alone is empty", {QString::fromUtf16(u"\uFEFF"), "Ann", "1.0"}, {"", "Ann", "1.0"},
         {true, false, false}, kEmpty},
        {"next-line is kept as text", {QString::fromUtf16(u"\u0085"), "Ann", "1.0"},
         {QString::fromUtf16(u"\u0085"), "Ann", "1.0"}, {}, {}},
        {"everything empty", {"", "", ""}, {"", "", ""}, {true, true, true}, kEmpty},
        {"brackets in the name", {"[x]", "Ann", "1"}, {"[x]", "Ann", "1"}, {true, false, false}, kBrackets},
        {"one bracket in author and version", {"X", "a]", "[1"}, {"X", "a]", "[1"}, {false, true, true}, kBrackets},
        {"brackets win over an empty field", {"[x]", "Ann", ""}, {"[x]", "Ann", ""}, {true, false, true}, kBrackets},
        {"separators of the file are allowed", {"a|b;c", "x;y", "1|2;"}, {"a|b;c", "x;y", "1|2;"}, {}, {}},
        {"cut to the limits",
         {thirty + "xyz", twentyFour + "b", "1.0.0.0.0.0.0"},
         {thirty, twentyFour, "1.0.0.0.0."},
         {},
         {}},
        {"trimmed before cutting", {"   " + thirty + "   ", " v ", "  1.0"}, {thirty, "v", "1.0"}, {}, {}},
        {"a cut never splits a character", {QString(29, u'n') + grin, "Ann", "1"}, {QString(29, u'n'), "Ann", "1"}, {}, {}},
        {"a whole character at the limit stays", {QString(28, u'n') + grin, "Ann", "1"},
         {QString(28, u'n') + grin, "Ann", "1"}, {}, {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.label);
        const NewModCheck check = checkNewMod(c.typed);
        EXPECT_EQ(check.cleaned, c.cleaned);
        EXPECT_EQ(check.faulty, c.faulty);
        EXPECT_EQ(check.errorText, c.error);
        EXPECT_EQ(check.passed(), c.error.isEmpty());
    }
}

}  // namespace
}  // namespace vlt
