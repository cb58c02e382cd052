/*
 * Tests isValidUtf8 and the streaming Utf8Validator against one table of well-formed and malformed
 * byte sequences. Each row is checked whole, split in two at every position, and fed one byte at a
 * time. The streaming verdict is the feed results combined with complete(), which refuses a
 * character left unfinished. For valid rows, a Utf8Text built from the two pieces must turn back
 * into the very same bytes.
 */
#include <QByteArray>
#include <gtest/gtest.h>

#include "Utf8Text.h"
#include "Utf8Validation.h"

namespace vlt {
namespace {

struct Utf8Case {
    const char* name;
    QByteArray bytes;
    bool valid;
};

// Shared by every test here, so a row added once is checked whole, in two pieces and byte by byte.
const Utf8Case CASES[] = {
    {"empty", "", true},
    {"ascii with NUL", QByteArray("a\0b", 3), true},
    {"byte-order mark", "\xef\xbb\xbfx", true},
    {"smallest and largest two-byte", "\xc2\x80\xdf\xbf", true},
    {"smallest and largest three-byte", "\xe0\xa0\x80\xef\xbf\xbf", true},
    {"around the surrogates", "\xed\x9f\xbf\xee\x80\x80", true},
    {"smallest and largest four-byte", "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true},
    {"overlong two-byte", "\xc0\x80", false},
    {"overlong two-byte, highest", "\xc1\xbf", false},
    {"overlong three-byte", "\xe0\x9f\xbf", false},
    {"overlong four-byte", "\xf0\x8f\xbf\xbf", false},
    {"first surrogate", "\xed\xa0\x80", false},
    {"last surrogate", "\xed\xbf\xbf", false},
    {"just above U+10FFFF", "\xf4\x90\x80\x80", false},
    {"lead byte F5", "\xf5\x80\x80\x80", false},
    {"byte FF", "\xff", false},
    {"stray continuation byte", "a\x80", false},
    {"two-byte cut short at the end", "ab\xc3", false},
    {"four-byte cut short at the end", "\xf0\x9f\x98", false},
    {"three-byte broken in the middle", "\xe2\x28\xa1", false},
    {"latin-1 text", "caf\xe9", false},
    {"long ASCII runs around a valid character",
     "0123456789abc\xe2\x82\xac"
     "defghijklmnopq",
     true},
    {"bad byte after a long ASCII run", "0123456789abcdef\xc0\x80", false},
    {"cut short after a long ASCII run", "0123456789abcde\xe2\x82", false},
};

TEST(Utf8Validation, AcceptsEveryWellFormedSequenceAndNothingElse)
{
    for (const auto& row : CASES)
        EXPECT_EQ(isValidUtf8(row.bytes), row.valid) << row.name;
}

// A file arrives in pieces that may cut a character anywhere: the verdict and the text must
// not depend on where.
TEST(Utf8Validation, PiecesCutAnywhereGiveTheVerdictAndTextOfTheWhole)
{
    for (const auto& row : CASES) {
        // cut runs from 0 to the full size, so an empty first piece and an empty last piece are
        // both fed; a three-byte row gives four splits.
        for (qsizetype cut = 0; cut <= row.bytes.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << row.name << ", cut at " << cut);
            Utf8Validator validator;
            // The && skips the second feed once the first has refused.
            const bool fed = validator.feed(row.bytes.first(cut)) && validator.feed(row.bytes.sliced(cut));
            EXPECT_EQ(fed && validator.complete(), row.valid);
            // The pieces of a valid file read as the text of the whole, exactly as stored.
            if (row.valid) {
                const Utf8Text pieces{{row.bytes.first(cut), row.bytes.sliced(cut)}};
                EXPECT_EQ(pieces.toString().toUtf8(), row.bytes);
            }
        }
        Utf8Validator byteByByte;
        bool fed = true;
        for (const char byte : row.bytes)
            fed = byteByByte.feed(QByteArrayView(&byte, 1)) && fed;
        EXPECT_EQ(fed && byteByByte.complete(), row.valid) << row.name << ", byte by byte";
    }
}

TEST(Utf8Validation, AStreamIsRefusedAtItsFirstBadByteForGood)
{
    Utf8Validator validator;
    EXPECT_TRUE(validator.feed("plain text, then \xe2\x82"));
    EXPECT_FALSE(validator.complete());  // waiting for the rest of a character
    EXPECT_FALSE(validator.feed("\xff and more"));
    EXPECT_FALSE(validator.feed("valid again"));  // nothing after a bad byte counts
    EXPECT_FALSE(validator.complete());
}

}  // namespace
}  // namespace vlt
