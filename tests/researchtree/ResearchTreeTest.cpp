#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>
#include <limits>

#include "ModDocument.h"
#include "ResearchBoxGrid.h"
#include "ResearchOverlaps.h"
#include "ResearchTree.h"
#include "SampleRecords.h"

namespace vlt {
namespace {

constexpr qsizetype BASE_BOXES = 86;

qreal noTextWidth(const ResearchTextLabel&)
{
    return 0;
}

PackageRecord package(const QString& name, double res, const QString& img = QStringLiteral("DIP14"))
{
    return test::namedPackage(name, res, img);
}

ResearchRecord entry(const QString& name, double x, double y, const QString& category = QStringLiteral("Custom"))
{
    return test::cpuResearch(name, category, {1000, 50, 10, 1980}, x, y);
}

const ResearchBox* boxNamed(const ResearchTree& tree, const QString& name)
{
    const auto it =
        std::find_if(tree.boxes.cbegin(), tree.boxes.cend(), [&](const ResearchBox& box) { return box.name == name; });
    return it == tree.boxes.cend() ? nullptr : &*it;
}

QString tooltipOf(const ResearchTree& tree, const QString& name)
{
    const ResearchBox* box = boxNamed(tree, name);
    return box ? researchBoxTooltip(tree, box - tree.boxes.constData()) : QString();
}

TEST(ResearchTreeTest, WithoutResearchingPackagesOnlyTheBaseTreeIsDrawn)
{
    ModDocument researchFree;
    researchFree.packages = {package(QStringLiteral("14 pin MYCHIP"), 1), package(QStringLiteral("16 pin MYCHIP"), 2)};
    researchFree.research = QList<ResearchRecord>{entry(QStringLiteral("14 pin MYCHIP"), 50, 5)};
    const ModDocument empty;
    const ModDocument* const documents[] = {nullptr, &empty, &researchFree};
    for (const ModDocument* document : documents) {
        const ResearchTree tree = buildResearchTree(document, noTextWidth);
        ASSERT_EQ(tree.boxes.size(), BASE_BOXES);
        EXPECT_TRUE(std::none_of(tree.boxes.cbegin(), tree.boxes.cend(),
                                 [](const ResearchBox& box) { return box.isMod || box.overlapsOthers(); }));
        // The CPU tab in catalogue order; the "Tech" tab is not drawn.
        EXPECT_EQ(tree.boxes.first().name, QStringLiteral("CPU Development"));
        EXPECT_EQ(tree.boxes[1].name, QStringLiteral("14 pin DIP"));
        EXPECT_EQ(boxNamed(tree, QStringLiteral("10 µm process")), nullptr);
    }
}

TEST(ResearchTreeTest, BaseBoxesAsTheCatalogueDescribesThem)
{
    const ResearchTree tree =
        buildResearchTree(nullptr, [](const ResearchTextLabel& label) { return label.bold == u"1.5" ? 100.0 : 0.0; });
    const ResearchBox* dip = boxNamed(tree, QStringLiteral("14 pin DIP"));
    ASSERT_NE(dip, nullptr);
    EXPECT_FALSE(dip->isMod);
    EXPECT_EQ(dip->label, QStringLiteral("DIP14"));
    EXPECT_EQ(dip->image, (ResearchBoxImage{ResearchBoxImage::Kind::Package, QStringLiteral("DIP14")}));
    EXPECT_NEAR(dip->rect.left(), 146.4, 1e-9);
    EXPECT_EQ(dip->rect.top(), 24);
    EXPECT_EQ(tooltipOf(tree, QStringLiteral("14 pin DIP")),
              QStringLiteral("14 pin DIP\nCost: $5000\nResearch needed: 20\nX 2.2, Y 0\nMin. 0 xp, Y1964"));
    EXPECT_EQ(dip->row, 0);

    // A text label wider than a box widens it; the others keep the least size.
    const ResearchBox* clock = boxNamed(tree, QStringLiteral("1.5MHz max clock speed"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->image.kind, ResearchBoxImage::Kind::None);
    EXPECT_EQ(clock->rect.size(), QSizeF(104, 88));
    EXPECT_EQ(clock->rect.top(), 126);
    EXPECT_EQ(clock->row, 1);
    EXPECT_EQ(boxNamed(tree, QStringLiteral("200kHz max clock speed"))->rect.size(), QSizeF(88, 88));
    EXPECT_EQ(boxNamed(tree, QStringLiteral("64 pin DIP"))->image.name, QStringLiteral("DIP56"));
}

TEST(ResearchTreeTest, ModEntriesFollowThePackagesInDocumentOrder)
{
    ModDocument document;
    document.packages = {
        package(QStringLiteral("20 pin LATE"), 0, QStringLiteral("PGAGold")),
        package(QStringLiteral("21 pin FREE"), 1),    // researched from the start
        package(QStringLiteral("22 pin ORPHAN"), 0),  // no entry of its name: nothing to draw
        package(QStringLiteral("23 pin EARLY"), 0, QString()),
    };
    // The entries in another order than the packages, and one that no package names.
    document.research = QList<ResearchRecord>{
        entry(QStringLiteral("23 pin EARLY"), 110, 1),
        entry(QStringLiteral("21 pin FREE"), 20, 15),
        entry(QStringLiteral("20 pin LATE"), 1, 1),
        entry(QStringLiteral("99 pin NOBODY"), 30, 15),
    };
    const ResearchTree tree = buildResearchTree(&document, noTextWidth);
    ASSERT_EQ(tree.boxes.size(), BASE_BOXES + 2);
    const ResearchBox& late = tree.boxes[BASE_BOXES];
    const ResearchBox& early = tree.boxes[BASE_BOXES + 1];
    EXPECT_EQ(late.name, QStringLiteral("20 pin LATE"));
    EXPECT_TRUE(late.isMod);
    EXPECT_EQ(late.rect, QRectF(24, 24, 88, 88));
    EXPECT_EQ(late.image.name, QStringLiteral("PGAGold"));
    EXPECT_EQ(late.row, 0);
    EXPECT_EQ(late.entry, 2);  // where its entry stands in the research list
    // A package without an image: the box picks one by the name rule.
    EXPECT_EQ(early.name, QStringLiteral("23 pin EARLY"));
    EXPECT_EQ(early.image.name, QStringLiteral("LGA"));
    EXPECT_EQ(early.rect.left(), 11142);
    EXPECT_EQ(early.entry, 0);
    // The area scrolls to the farthest box and its spacing beyond.
    EXPECT_EQ(tree.extent.width(), 11142 + 88 + 24);
}

TEST(ResearchTreeTest, ModBoxesOverlappingOthersAreMarkedAndNamed)
{
    ModDocument document;
    document.packages = {package(QStringLiteral("14 pin TWIN"), 0), package(QStringLiteral("15 pin SPAN"), 0),
                         package(QStringLiteral("16 pin ALONE"), 0)};
    document.research = QList<ResearchRecord>{
        entry(QStringLiteral("14 pin TWIN"), 2.2, 0, QStringLiteral("DIP")),  // exactly on "14 pin DIP"
        entry(QStringLiteral("15 pin SPAN"), 2.7, 1),                         // between two DIP boxes
        entry(QStringLiteral("16 pin ALONE"), 60, 12),
    };
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("%1 pin STACK").arg(30 + i);
        document.packages.append(package(name, 0));
        document.research->append(entry(name, 80, 10));
    }
    const ResearchTree tree = buildResearchTree(&document, noTextWidth);

    const ResearchBox* twin = boxNamed(tree, QStringLiteral("14 pin TWIN"));
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(twin->overlapsOthers());
    const QString twinTooltip = tooltipOf(tree, QStringLiteral("14 pin TWIN"));
    EXPECT_EQ(twinTooltip.split(u'\n').size(), 6);
    EXPECT_TRUE(twinTooltip.endsWith(u"\nOverlaps: 14 pin DIP, 15 pin SPAN"));
    EXPECT_TRUE(
        tooltipOf(tree, QStringLiteral("15 pin SPAN")).endsWith(u"\nOverlaps: 14 pin DIP, 18 pin DIP, 14 pin TWIN"));
    const ResearchBox* alone = boxNamed(tree, QStringLiteral("16 pin ALONE"));
    EXPECT_FALSE(alone->overlapsOthers());
    EXPECT_EQ(tooltipOf(tree, QStringLiteral("16 pin ALONE")).split(u'\n').size(), 5);
    // The base boxes keep their look: the mark is the mod's.
    EXPECT_FALSE(boxNamed(tree, QStringLiteral("14 pin DIP"))->overlapsOthers());
    EXPECT_FALSE(tooltipOf(tree, QStringLiteral("14 pin DIP")).contains(u"Overlaps"));

    // Five boxes on one spot: three names in drawing order, never the box's own, then the rest counted.
    EXPECT_TRUE(tooltipOf(tree, QStringLiteral("30 pin STACK"))
                    .endsWith(u"\nOverlaps: 31 pin STACK, 32 pin STACK, 33 pin STACK and 1 more"));
    EXPECT_TRUE(tooltipOf(tree, QStringLiteral("32 pin STACK"))
                    .endsWith(u"\nOverlaps: 30 pin STACK, 31 pin STACK, 33 pin STACK and 1 more"));
}

TEST(ResearchTreeTest, StrangePositionsFromAFileStillBuildAndLeaveTheRestAlone)
{
    const double huge = 1e300;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ModDocument document;
    document.research = QList<ResearchRecord>{};
    const double xs[] = {nan, huge, -huge, std::numeric_limits<double>::infinity(), 1};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("%1 pin ODD").arg(40 + i);
        document.packages.append(package(name, 0));
        document.research->append(entry(name, xs[i], i == 4 ? nan : 1));
    }
    const ResearchTree tree = buildResearchTree(&document, noTextWidth);
    ASSERT_EQ(tree.boxes.size(), BASE_BOXES + 5);
    // The last one, with a missing y, takes its category's default row (Custom: the fourth).
    EXPECT_EQ(tree.boxes.last().rect.topLeft(), QPointF(24, 330));
    EXPECT_GE(tree.extent.width(), huge);
}

// Shares some area; false for a rectangle that is not a number.
bool overlap(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// What findOverlaps finds for `rects`, against looking at every pair.
void expectAgreesWithEveryPair(const QList<QRectF>& rects, const QList<bool>& wanted)
{
    const QList<BoxOverlaps> found = findOverlaps(rects, wanted);
    for (int i = 0; i < rects.size(); ++i) {
        if (!wanted[i]) {
            EXPECT_EQ(found[i].count, 0);
            continue;
        }
        QList<int> expected;
        for (int j = 0; j < rects.size(); ++j) {
            if (j != i && overlap(rects[i], rects[j]))
                expected.append(j);
        }
        ASSERT_EQ(found[i].count, expected.size()) << i;
        EXPECT_EQ(found[i].first, expected.mid(0, OVERLAP_NAMES_SHOWN)) << i;
    }
}

// The bucketed answers against looking at every pair.
TEST(ResearchOverlapsTest, AgreesWithCheckingEveryPair)
{
    QRandomGenerator random(11);
    QList<QRectF> rects;
    QList<bool> wanted;
    for (int i = 0; i < 400; ++i) {
        // Few distinct places, so that stacks, partial overlaps and wide boxes all occur.
        const qreal x = random.bounded(40) * 25.5;
        const qreal y = random.bounded(12) * 51.0;
        const qreal width = random.bounded(8) == 0 ? 300 : 88;
        rects.append(QRectF(x, y, width, 88));
        wanted.append(random.bounded(2) == 0);
    }
    rects.append(QRectF(std::numeric_limits<double>::quiet_NaN(), 0, 88, 88));
    wanted.append(true);
    expectAgreesWithEveryPair(rects, wanted);

    // Boxes of one size, as the checker's are: crowded at distinct places a hair apart, on a
    // coarse grid whose boxes touch edge to edge without overlapping, stacked, and far out.
    for (const qreal step : {1e-7, 44.0, 88.0}) {
        SCOPED_TRACE(step);
        QList<QRectF> sameSize;
        QList<bool> sameSizeWanted;
        for (int i = 0; i < 300; ++i) {
            sameSize.append(QRectF(random.bounded(6) * step, random.bounded(3) * step + i % 2 * step / 2, 88, 88));
            sameSizeWanted.append(random.bounded(3) != 0);
        }
        sameSize.append(QRectF(1e300, -1e300, 88, 88));
        sameSizeWanted.append(true);
        sameSize.append(sameSize.front());
        sameSizeWanted.append(true);
        expectAgreesWithEveryPair(sameSize, sameSizeWanted);
    }

    const ResearchBoxGrid grid(rects);
    const QRectF region(300, 100, 400, 250);
    QList<int> inRegion;
    for (int i = 0; i < rects.size(); ++i) {
        if (overlap(rects[i], region))
            inRegion.append(i);
    }
    EXPECT_EQ(grid.intersecting(region), inRegion);

    // The point query gives the last box holding the point.
    for (const QPointF point : {QPointF(310, 120), QPointF(0, 0), QPointF(1000, 600), QPointF(-5, -5)}) {
        std::optional<int> expected;
        for (int i = 0; i < rects.size(); ++i) {
            const QRectF& r = rects[i];
            if (point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() && point.y() < r.bottom())
                expected = i;
        }
        EXPECT_EQ(grid.topmostAt(point), expected);
    }
}

TEST(ResearchOverlapsTest, OverlapLineNamesThreeAndCountsTheRest)
{
    const QStringList three = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    EXPECT_EQ(overlapLine({QStringLiteral("A")}, 1), QStringLiteral("Overlaps: A"));
    EXPECT_EQ(overlapLine(three, 3), QStringLiteral("Overlaps: A, B, C"));
    EXPECT_EQ(overlapLine(three, 10), QStringLiteral("Overlaps: A, B, C and 7 more"));
}

}  // namespace
}  // namespace vlt
