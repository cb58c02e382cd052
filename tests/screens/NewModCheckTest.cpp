/*
 * Runs checkNewMod over a table of typed name, author and version texts and compares the cleaned
 * texts, the per-field fault flags, the error message and passed() with what each case expects.
 * The cases pin down the rules: outer white space and a lone byte-order mark are trimmed but
 * U+0085 is kept, empty fields and square brackets mark their own fields, a bracket message wins
 * over an empty one, and texts are cut to 30, 24 and 10 UTF-16 units without splitting a surrogate
 * pair.
 */
#include "NewModCheck.h"

#include <gtest/gtest.h>

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the table: the three fields in name, author, version order as typed and as they
// should come out, which fields are flagged, and the expected message, empty when the check
// passes.
struct CheckCase {
    const char* label;
    NewModFields typed;
    NewModFields cleaned;
    NewModFieldFlags faulty;
    QString error;
};

// The two messages the check can give; the cases compare against them word for word.
const QString EMPTY = QStringLiteral("All fields must be filled in!");
const QString BRACKETS = QStringLiteral("Names must not contain square brackets []!");

TEST(NewModCheck, CleansAndChecksTheThreeFields)
{
    // Texts exactly at the name and author limits, so the cut cases read as the limit plus extra
    // text.
    const QString thirty(30, u'n');
    const QString twentyFour(24, u'a');
    const QString grin = QString::fromUtf16(u"\U0001F600");  // two UTF-16 code units
    // With 29 units before the pair, the character would cross the 30-unit limit and is dropped
    // whole; with 28 it ends exactly at 30 and stays.
    const CheckCase cases[] = {
        {"all good", {u"My Mod"_s, u"Ann"_s, u"1.0"_s}, {u"My Mod"_s, u"Ann"_s, u"1.0"_s}, {}, {}},
        {"outer white space goes, inner stays",
         {u"  My  Mod  "_s, u"\tAnn\n"_s, u" 1.0 "_s},
         {u"My  Mod"_s, u"Ann"_s, u"1.0"_s},
         {},
         {}},
        {"spaces only", {u"   "_s, u"Ann"_s, u"1.0"_s}, {u""_s, u"Ann"_s, u"1.0"_s}, {true, false, false}, EMPTY},
        {"a byte-order mark alone is empty",
         {QString::fromUtf16(u"\uFEFF"), u"Ann"_s, u"1.0"_s},
         {u""_s, u"Ann"_s, u"1.0"_s},
         {true, false, false},
         EMPTY},
        {"next-line is kept as text",
         {QString::fromUtf16(u"\u0085"), u"Ann"_s, u"1.0"_s},
         {QString::fromUtf16(u"\u0085"), u"Ann"_s, u"1.0"_s},
         {},
         {}},
        {"everything empty", {u""_s, u""_s, u""_s}, {u""_s, u""_s, u""_s}, {true, true, true}, EMPTY},
        {"brackets in the name",
         {u"[x]"_s, u"Ann"_s, u"1"_s},
         {u"[x]"_s, u"Ann"_s, u"1"_s},
         {true, false, false},
         BRACKETS},
        {"one bracket in author and version",
         {u"X"_s, u"a]"_s, u"[1"_s},
         {u"X"_s, u"a]"_s, u"[1"_s},
         {false, true, true},
         BRACKETS},
        {"brackets win over an empty field",
         {u"[x]"_s, u"Ann"_s, u""_s},
         {u"[x]"_s, u"Ann"_s, u""_s},
         {true, false, true},
         BRACKETS},
        {"separators of the file are allowed",
         {u"a|b;c"_s, u"x;y"_s, u"1|2;"_s},
         {u"a|b;c"_s, u"x;y"_s, u"1|2;"_s},
         {},
         {}},
        {"cut to the limits",
         {thirty + u"xyz"_s, twentyFour + u"b"_s, u"1.0.0.0.0.0.0"_s},
         {thirty, twentyFour, u"1.0.0.0.0."_s},
         {},
         {}},
        {"trimmed before cutting",
         {u"   "_s + thirty + u"   "_s, u" v "_s, u"  1.0"_s},
         {thirty, u"v"_s, u"1.0"_s},
         {},
         {}},
        {"a cut never splits a character",
         {QString(29, u'n') + grin, u"Ann"_s, u"1"_s},
         {QString(29, u'n'), u"Ann"_s, u"1"_s},
         {},
         {}},
        {"a whole character at the limit stays",
         {QString(28, u'n') + grin, u"Ann"_s, u"1"_s},
         {QString(28, u'n') + grin, u"Ann"_s, u"1"_s},
         {},
         {}},
    };
    for (const CheckCase& c : cases) {
        // All cases run in one test, so the label is attached to any failed expectation to tell
        // which case it came from.
        SCOPED_TRACE(c.label);
        const NewModCheck check = checkNewMod(c.typed);
        EXPECT_EQ(check.cleaned, c.cleaned);
        EXPECT_EQ(check.faulty, c.faulty);
        EXPECT_EQ(check.errorText, c.error);
        // passed() must agree with the message: a case passes exactly when its expected error is
        // empty.
        EXPECT_EQ(check.passed(), c.error.isEmpty());
    }
}

}  // namespace
}  // namespace vlt
