/*
 * Checks how package and research rows map to their fields. A mod file whose rows give only a name
 * must read back with the reader's defaults, whether it is read whole or in line pieces. findField
 * must turn a key into a typed field whose member pointer reads the matching value of a record.
 * Keys match exactly, and each key appears once per field table.
 */
#include <gtest/gtest.h>

#include "DocumentComparison.h"
#include "ModFileReader.h"
#include "PieceReading.h"
#include "QStringPrinter.h"
#include "RecordFields.h"

namespace vlt {
namespace {

using namespace Qt::StringLiterals;

// Rows that give only a name: every other field takes the reader's value for a
// missing field, written out here value by value.
TEST(RecordFields, ShortRowsTakeTheReadersDefaults)
{
    // A header of five bracketed fields, the "--" line, then one package row and one research row
    // that each hold a name and nothing more.
    const QString text = u"[A: 1][B: 2][C: 3][D: 4][E: 5]\n--\nPackages{\nP;}\nResearch{\nR;}"_s;
    const auto document = testing::readInPieces(text);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->packages.size(), 1);
    ASSERT_EQ(document->researchOrEmpty().size(), 1);
    // Expected values are given in the record's member order; only the name comes from the file.
    EXPECT_TRUE(testing::samePackage(document->packages[0],
                                     PackageRecord{u"P"_s, 0, 0, 0, 0, 0, 0, 1, 200, u"0"_s, u"DIP14"_s}));
    EXPECT_TRUE(testing::sameResearch(document->researchOrEmpty()[0],
                                      ResearchRecord{u"R"_s, u"CPU"_s, u"Custom"_s, 0, 0, 0, 0, 1, 0, 1, 0}));
}

TEST(RecordFields, FindsAFieldByItsExactKey)
{
    const PackageRecord package{u"N"_s, 1, 2, 3, 4, 5, 6, 7, 8, u"9"_s, u"I"_s};
    const struct {
        QStringView key;
        QString text;  // null: the key names a number
        double number;
    } packageCases[] = {
        {u"name", u"N"_s, 0}, {u"cost", {}, 1},        {u"build", {}, 6},
        {u"maxClock", {}, 8}, {u"maxCore", u"9"_s, 0}, {u"img", u"I"_s, 0},
    };
    for (const auto& c : packageCases) {
        const auto* field = findField(PACKAGE_FIELDS, c.key);
        ASSERT_NE(field, nullptr) << c.key.toString().toStdString();
        if (c.text.isNull()) {
            ASSERT_EQ(field->kind, FieldKind::Number) << c.key.toString().toStdString();
            // The field's member pointer is applied to the record, so "build" must read the sixth
            // number, 6, and "maxClock" the eighth, 8.
            EXPECT_EQ(package.*field->number, c.number) << c.key.toString().toStdString();
        } else {
            ASSERT_EQ(field->kind, FieldKind::Text) << c.key.toString().toStdString();
            EXPECT_EQ(package.*field->text, c.text) << c.key.toString().toStdString();
        }
    }

    const ResearchRecord research{u"N"_s, u"T"_s, u"C"_s, 1, 2, 3, 4, 5, 6, 7, 8};
    const auto* resPoints = findField(RESEARCH_FIELDS, u"resPoints");
    ASSERT_NE(resPoints, nullptr);
    EXPECT_EQ(research.*resPoints->number, 2);
    const auto* category = findField(RESEARCH_FIELDS, u"category");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(research.*category->text, u"C"_s);

    // Lookup is exact: a change of case, a trailing space or an empty key finds nothing, and so do
    // keys that are not in the package table.
    for (QStringView unknown : {u"MaxClock", u"", u"cost ", u"tab", u"meta"})
        EXPECT_EQ(findField(PACKAGE_FIELDS, unknown), nullptr) << unknown.toString().toStdString();
}

// Each key names one field only, so a lookup finds the field it was asked for.
TEST(RecordFields, KeysAreUniqueWithinARecord)
{
    // Addresses are compared, not keys: if two entries shared a key, both lookups would return the
    // same entry and one of the checks would fail.
    for (const auto& field : PACKAGE_FIELDS)
        EXPECT_EQ(findField(PACKAGE_FIELDS, field.key), &field) << field.key.toString().toStdString();
    for (const auto& field : RESEARCH_FIELDS)
        EXPECT_EQ(findField(RESEARCH_FIELDS, field.key), &field) << field.key.toString().toStdString();
}

}  // namespace
}  // namespace vlt
