// The commits of the editor as changes of a plain document, each undone exactly by reverting
// it: name checks, the pairing of a package with its research entry, removal and the removal
// notice's restoration, adding, and the cleaning of the settings.

#include <gtest/gtest.h>

#include "DocumentBuilders.h"
#include "ModConstants.h"
#include "ModEdits.h"
#include "NumberConversion.h"
#include "RecordDefaults.h"
#include "TextTrim.h"

namespace vlt {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::mod;
using test::package;
using test::research;

QString text(const char16_t* markup)
{
    return QString::fromUtf16(markup);
}

TEST(PackageNameProblem, FirstFailingCheckDecides)
{
    // "20 pin X" sits at index 0; the package being edited at index 1.
    const ModDocument document = mod({package(u"20 pin X"_s), package(u"30 pin Y"_s), package(u"14 pin DIP"_s)}, {});
    const QString invalid = text(INVALID_PACKAGE_NAME_MESSAGE);
    const QString inMod = text(DUPLICATE_IN_MOD_MESSAGE);
    const QString inGame = text(DUPLICATE_IN_BASE_GAME_MESSAGE);
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {u"30 pin Y"_s, {}},                     // its own name again
        {u"12345 pin ABCDEFGHIJK"_s, {}},        // 21 characters: the longest name taken
        {u"99999 pin ABCDEFGHIJKL"_s, invalid},  // 22 characters
        {u"pin DIP"_s, invalid},                 // no pin count
        {u"20 pin X|Y"_s, invalid},
        {u"20 pin X;"_s, invalid},
        {u"20 pin X"_s, inMod},
        {u"14 pin DIP"_s, inMod},  // the mod's own copy is found before the game's
        {u"18 pin DIP"_s, inGame},
        {u"18 pin dip"_s, {}},  // base names compare exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(packageNameProblem(document, 1, c.name), c.expected) << c.name.toStdString();
}

// Applies `change` and checks that reverting it gives back the document exactly.
void applyRevertibly(ModDocument& document, const ModChange& change)
{
    const ModDocument before = document;
    applyChange(document, change);
    ModDocument reverted = document;
    revertChange(reverted, change);
    EXPECT_EQ(reverted, before);
}

TEST(PackageCommit, PairsTheResearchEntryByTheNameBeforeTheEdit)
{
    const ResearchRecord other = research(u"30 pin Y"_s, 1);
    const ResearchRecord old = research(u"20 pin X"_s, 2);

    // Renamed: the entry found by the old name is replaced in place and takes the new name.
    ModDocument document = mod({package(u"20 pin X"_s, 0), package(u"30 pin Y"_s, 0)}, QList{other, old});
    PackageRecord edited = package(u"24 pin X"_s, 0);
    ResearchRecord changed = old;
    changed.cost = 7777;
    applyRevertibly(document, packageCommit(document, 0, edited, changed));
    ResearchRecord expected = changed;
    expected.name = u"24 pin X"_s;
    EXPECT_EQ(document.packages[0], edited);
    EXPECT_EQ(*document.research, (QList{other, expected}));

    // Marked researched: the entry goes, whatever the working copy holds.
    edited.res = 1;
    applyRevertibly(document, packageCommit(document, 0, edited, changed));
    EXPECT_EQ(*document.research, QList{other});

    // Research again with a fresh entry: appended, named after the package.
    edited.res = 0;
    applyRevertibly(document, packageCommit(document, 0, edited, research(u"24 pin X"_s, 9)));
    ASSERT_EQ(document.research->size(), 2);
    EXPECT_EQ(document.research->last(), research(u"24 pin X"_s, 9));

    // The change holds only what it changes: committed unchanged, it is empty.
    EXPECT_TRUE(packageCommit(document, 0, edited, research(u"24 pin X"_s, 9)).isEmpty());
    const ModChange researched = packageCommit(document, 1, package(u"30 pin Y"_s, 1), std::nullopt);
    EXPECT_EQ(researched.package,
              (RecordChange<PackageRecord>{1, package(u"30 pin Y"_s, 0), package(u"30 pin Y"_s, 1)}));
    EXPECT_EQ(researched.research, (RecordChange<ResearchRecord>{0, other, std::nullopt}));
    EXPECT_FALSE(researched.meta);
}

TEST(PackageCommit, NeedsResearchWithoutAnEntryGetsTheDefaultOneOnTheGrid)
{
    // A file may give a package `res` 0 and no entry at all, and no research block either.
    ModDocument document = mod({package(u"40 pin PLCC"_s, 0)}, std::nullopt);
    const ModChange change = packageCommit(document, 0, package(u"44 pin PLCC"_s, 0), std::nullopt);
    EXPECT_TRUE(change.createsResearchList);
    applyRevertibly(document, change);
    ResearchRecord expected = newResearchEntry(u"PLCC"_s, u"44 pin PLCC"_s);
    expected.x = 1;
    ASSERT_TRUE(document.research);
    EXPECT_EQ(*document.research, QList{expected});
}

// A row stands for the package it shows: of two packages with the same name, the second is
// the one removed when its row asks, and its removal gives it back.
TEST(PackageRemoval, TakesThePackageAtItsPositionAndTheFirstEntryOfItsNameWhileResIsBelowTwo)
{
    const ResearchRecord entry = research(u"20 pin X"_s);
    const PackageRecord first = package(u"20 pin X"_s, 1);
    PackageRecord second = package(u"20 pin X"_s, 1);
    second.cost = 42;

    ModDocument document = mod({package(u"9 pin A"_s), first, second}, QList{entry});
    const ModChange removal = packageRemoval(document, 2);
    EXPECT_EQ(removedPackage(removal, 5), (RemovedPackage{second, 5, entry}));
    applyRevertibly(document, removal);
    EXPECT_EQ(document.packages, (QList{package(u"9 pin A"_s), first}));
    ASSERT_TRUE(document.research);
    EXPECT_TRUE(document.research->isEmpty());  // emptied, not missing

    // From `res` 2 on, an entry of the same name is not the package's own.
    PackageRecord researched = package(u"20 pin X"_s, 2);
    document = mod({researched}, QList{entry});
    EXPECT_EQ(removedPackage(packageRemoval(document, 0), 0), (RemovedPackage{researched, 0, std::nullopt}));
    applyRevertibly(document, packageRemoval(document, 0));
    EXPECT_EQ(*document.research, QList{entry});
}

TEST(PackageRestoration, ReturnsToTheTablePositionOrTheEndAndAppendsTheEntry)
{
    const PackageRecord a = package(u"2 pin A"_s);
    const PackageRecord b = package(u"3 pin B"_s);
    const PackageRecord back = package(u"4 pin C"_s, 0);
    const ResearchRecord entry = research(u"4 pin C"_s);

    ModDocument document = mod({a, b}, std::nullopt);
    applyRevertibly(document, packageRestoration(document, {back, 1, entry}));
    EXPECT_EQ(document.packages, (QList{a, back, b}));
    EXPECT_EQ(document.research, std::optional(QList{entry}));

    applyRevertibly(document, packageRestoration(document, {back, 99, std::nullopt}));
    EXPECT_EQ(document.packages.last(), back);
    EXPECT_EQ(document.research->size(), 1);
}

TEST(PackageAddition, AppendsTheNewPackage)
{
    ModDocument document = mod({package(u"2 pin A"_s)}, std::nullopt);
    applyRevertibly(document, packageAddition(document));
    EXPECT_EQ(document.packages, (QList{package(u"2 pin A"_s), newPackage()}));
    EXPECT_FALSE(document.research);
}

TEST(HeaderCommit, ReplacesTheHeaderOrIsEmpty)
{
    ModDocument document = mod({}, std::nullopt);
    const ModMeta meta{u"Bea"_s, u"Other"_s, u"2.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    applyRevertibly(document, headerCommit(document, meta));
    EXPECT_EQ(document.meta, meta);
    EXPECT_TRUE(headerCommit(document, meta).isEmpty());
}

TEST(CommittableMeta, CleansTheThreeTextsAndRefreshesTheToolVersion)
{
    const ModMeta typed{u" \u3000[Ann] "_s, u"[Test]"_s, u"\uFEFF1.0\t"_s, u"0.2.11"_s, u"0.9"_s};
    const std::optional<ModMeta> meta = committableMeta(typed, u"[1.2.0]"_s);
    ASSERT_TRUE(meta);
    EXPECT_EQ(*meta, (ModMeta{u"Ann"_s, u"Test"_s, u"1.0"_s, u"0.2.11"_s, u"1.2.0"_s}));

    // Without an answer the tool version stays; long texts are cut to their limits.
    const QString longName = QString(40, u'n');
    const std::optional<ModMeta> cut =
        committableMeta({QString(30, u'a'), longName, u"12345678901"_s, {}, u"0.9"_s}, {});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->name, QString(MAX_MOD_NAME_LENGTH, u'n'));
    EXPECT_EQ(cut->author, QString(MAX_AUTHOR_LENGTH, u'a'));
    EXPECT_EQ(cut->version, u"1234567890"_s);
    EXPECT_EQ(cut->toolVersion, u"0.9"_s);

    // A field that cleans to nothing drops the whole change.
    for (const ModMeta& empty : {ModMeta{u"Ann"_s, u"[]"_s, u"1"_s, {}, {}}, ModMeta{u" "_s, u"N"_s, u"1"_s, {}, {}},
                                 ModMeta{u"Ann"_s, u"N"_s, u"\u2003"_s, {}, {}}})
        EXPECT_FALSE(committableMeta(empty, u"1.0"_s));
}

TEST(HeaderText, SettingsTrimWhatTheNumberReaderSkipsAndKeepPairsWhole)
{
    for (const char16_t space : {u' ', u'\t', u'\n', u'\u00A0', u'\u2007', u'\u3000', u'\uFEFF'}) {
        const QString padded = QString(space) + u"7"_s + QString(space);
        EXPECT_EQ(parseNumber(padded), 7);
        EXPECT_EQ(trimmedText(padded), u"7"_s);
    }
    // A cut never splits a surrogate pair.
    EXPECT_EQ(cleanHeaderText(u"ab\U0001F600"_s, 3), u"ab"_s);
}

}  // namespace
}  // namespace vlt
