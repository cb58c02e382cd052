/*
 * Checks sortPackages, which orders package rows by a key, and isSortKey, which says which keys
 * are accepted. Sorting is stable in both directions, NaN costs go last either way, and -0 and 0
 * compare equal. Names compare by UTF-16 code units. Default and unknown keys leave the rows as
 * they are.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PackageSort.h"
#include "QStringPrinter.h"

namespace vlt {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Gives a record with only name and cost set; every other field keeps its default.
PackageRecord withCost(const char* name, double cost)
{
    PackageRecord package;
    package.name = QString::fromUtf8(name);
    package.cost = cost;
    return package;
}

QStringList namesOf(const QList<PackageRecord>& rows)
{
    QStringList names;
    for (const PackageRecord& row : rows)
        names.append(row.name);
    return names;
}

QStringList names(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

struct SortCase {
    const char* what;
    QList<PackageRecord> rows;
    const char* key;
    bool descending;
    QStringList expected;
};

TEST(PackageSort, OrdersByTheKeyKeepingTiesAndNaNsInPlace)
{
    const QList<PackageRecord> ties = {withCost("a", 3), withCost("b", 1), withCost("c", 3), withCost("d", 2)};
    // Ascending puts c (-0.0) before d (0) because equal zeros keep their input order. n1 and n2
    // stay last, in their own order.
    const QList<PackageRecord> withNaNs = {withCost("n1", NaN), withCost("a", 2),    withCost("n2", NaN),
                                           withCost("b", 1),    withCost("c", -0.0), withCost("d", 0)};
    // By code units, "10" comes before "9" and 'B' (0x42) before 'a' (0x61). U+1F600, stored as a
    // surrogate pair starting at 0xD83D, comes before U+FF61.
    const QList<PackageRecord> byName = {withCost("9 pin X", 0), withCost("a", 0),      withCost("10 pin X", 0),
                                         withCost("B", 0),       withCost("\uFF61", 0), withCost("\U0001F600", 0),
                                         withCost("B", 1)};
    const SortCase cases[] = {
        {"equal costs keep their order", ties, "cost", false, names({"b", "d", "a", "c"})},
        {"descending keeps equal costs in order too", ties, "cost", true, names({"a", "c", "d", "b"})},
        {"NaN last, zeros equal", withNaNs, "cost", false, names({"c", "d", "b", "a", "n1", "n2"})},
        {"NaN last descending as well", withNaNs, "cost", true, names({"a", "b", "c", "d", "n1", "n2"})},
        {"names by UTF-16 code units", byName, "name", false,
         names({"10 pin X", "9 pin X", "B", "B", "a", "\U0001F600", "\uFF61"})},
        {"names descending", byName, "name", true,
         names({"\uFF61", "\U0001F600", "a", "B", "B", "9 pin X", "10 pin X"})},
        {"default keeps the list", ties, "default", false, names({"a", "b", "c", "d"})},
        {"an unknown key keeps the list", ties, "img", true, names({"a", "b", "c", "d"})},
    };
    for (const SortCase& c : cases) {
        QList<PackageRecord> rows = c.rows;
        sortPackages(rows, QString::fromLatin1(c.key), c.descending);
        EXPECT_EQ(namesOf(rows), c.expected) << c.what;
    }
    // Equal names keep their order: the first "B" is the one with cost 0.
    QList<PackageRecord> rows = byName;
    sortPackages(rows, u"name", false);
    EXPECT_EQ(rows[2].cost, 0);
    EXPECT_EQ(rows[3].cost, 1);
}

TEST(PackageSort, EachNumberKeySortsItsOwnField)
{
    // Pairs each number key with the member it must sort by.
    struct Field {
        const char* key;
        double PackageRecord::*field;
    };
    const Field fields[] = {
        {"cost", &PackageRecord::cost}, {"time", &PackageRecord::time}, {"unit", &PackageRecord::unit},
        {"perf", &PackageRecord::perf}, {"stab", &PackageRecord::stab}, {"build", &PackageRecord::build},
    };
    for (const Field& f : fields) {
        // The sorted field runs 3, 1, 2; every other field runs the other way.
        QList<PackageRecord> rows(3);
        const double values[] = {3, 1, 2};
        for (int i = 0; i < 3; ++i) {
            rows[i].name = QString::number(values[i]);
            for (const Field& other : fields)
                rows[i].*(other.field) = -values[i];
            rows[i].*(f.field) = values[i];
        }
        EXPECT_TRUE(isSortKey(QString::fromLatin1(f.key))) << f.key;
        sortPackages(rows, QString::fromLatin1(f.key), false);
        // A wrong field would give "3", "2", "1", since the other fields hold -3, -1, -2.
        EXPECT_EQ(namesOf(rows), names({"1", "2", "3"})) << f.key;
    }
    EXPECT_TRUE(isSortKey(u"name"));
    // Keys are case-sensitive, so "Name" is refused. "default" leaves the list unsorted and is not
    // a key either.
    for (QStringView notAKey : {u"default", u"", u"res", u"Name", u"img"})
        EXPECT_FALSE(isSortKey(notAKey)) << notAKey.toString().toStdString();
}

}  // namespace
}  // namespace vlt
