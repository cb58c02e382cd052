/*
 * Widget tests for the package table. A fixture fills a PackageTableModel from three sample
 * packages in document order, builds a PackageTable over it with the installed theme, shows it and
 * waits until it is active. Each test drives the real view through mouse moves, key clicks, signal
 * spies, grabbed images or the accessibility tree. Rows change only through the model (setRows,
 * sortRows, removeRowAt, setFilterText), and the tests check that the view, its add button and its
 * accessible cells follow. An empty-table fixture reuses the same setup with no rows.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "AnimationsRunning.h"
#include "InstalledTheme.h"
#include "PackageCellGeometry.h"
#include "PackageColumns.h"
#include "PackageHeaderView.h"
#include "PackageSort.h"
#include "PackageTable.h"
#include "PackageTableAccessible.h"
#include "PackageTableModel.h"
#include "PackageTableView.h"
#include "PaintedTooltip.h"
#include "Palette.h"
#include "QStringPrinter.h"
#include "SampleRecords.h"
#include "TooltipBubble.h"

namespace vlt {
namespace {

using namespace Qt::StringLiterals;

// Every sample package gets the same picture, so only the name and numbers tell rows apart; the
// numbers go in PackageNumbers order: cost, time, unit, perf, stab, build, res.
PackageRecord package(const QString& name, double cost, double time, double unit, double perf, double stab,
                      double build, double res)
{
    return test::packageWith({}, name, QStringLiteral("DIP14"), {cost, time, unit, perf, stab, build, res});
}

// The values cover formatting edges: a large cost with a fraction, negative cost and stability, a
// tiny time, huge and negative-zero builds, markup in a name, and res values of 1, 0 and 0.5.
QList<PackageRecord> threePackages()
{
    return {
        package(QStringLiteral("14 pin DIP"), 1234567.4, 5, 12.345, 0.12345, 1500000, 999, 1),
        package(QStringLiteral("40 pin DIP"), -5000, 2.5, 0.005, 1234.5, -5000, 1e21, 0),
        package(QStringLiteral("<b>64</b> pin"), 999.5, 1e-7, 4, 1000, 0, -0.0, 0.5),
    };
}

// A shown table over rows that the fixture's model holds, as the editor's controller holds them.
class PackageTableTest : public ::testing::Test {
protected:
    // The model is filled before SetUp builds the table, so the table's first layout already shows
    // these rows; the default argument lets the empty fixture pass no rows.
    explicit PackageTableTest(QList<PackageRecord> rows = threePackages())
    {
        model_.setRows(rowsInDocumentOrder(rows));
    }

    void SetUp() override
    {
        // The table is built here rather than in the constructor, because ASSERT_TRUE can only
        // abort the test from a function like SetUp; keyboard and focus checks need an active
        // window.
        table_ = std::make_unique<PackageTable>(model_, test::installedTheme());
        // The empty-table test expects the view to take 0.55 of this width, which is 605 pixels.
        table_->resize(1100, 600);
        table_->show();
        table_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(table_.get()));
    }

    PackageTableView* view() const { return table_->view(); }
    QAbstractItemModel* model() const { return view()->model(); }
    QString text(int row, PackageColumn column) const
    {
        return model()->index(row, static_cast<int>(column)).data().toString();
    }
    QRect cell(int row, PackageColumn column) const
    {
        return view()->visualRect(model()->index(row, static_cast<int>(column)));
    }
    // Clicks go to the viewport, because an item view takes its mouse events there.
    void click(const QPoint& pos) const { QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, pos); }
    // Keys go to whichever widget has focus at that moment, so a test can follow focus as it moves
    // between the rows, the header and the add button.
    void key(int key) const { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }

    // The rows as they are, with one package more at the end.
    QList<PackageRow> rowsPlus(const PackageRecord& added) const
    {
        QList<PackageRow> rows = model_.rows();
        // The braced row is built before append runs, so its position is the old count: the new
        // package comes after every existing one in the document, at position 3 for the three
        // samples.
        rows.append({added, rows.size()});
        return rows;
    }
    QList<int> rowHeights() const
    {
        // rowCount includes the add row, so the last height is the add row's own.
        QList<int> heights;
        for (int row = 0; row < model()->rowCount(); ++row)
            heights << view()->rowHeight(row);
        return heights;
    }

    // Declared before table_ so that the model is destroyed after the table that views it, since
    // members are destroyed in reverse order.
    PackageTableModel model_;
    std::unique_ptr<PackageTable> table_;
};

// Cost rounds to whole dollars with spaces between thousands: 1234567.4 shows as $1 234 567 and
// 999.5 as $1 000. Unit keeps two decimals: 12.345 shows as $12.35 and 0.005 as $0.01.
TEST_F(PackageTableTest, ShowsEachColumnInItsFormat)
{
    struct CellCase {
        int row;
        PackageColumn column;
        const char* text;
    };
    const CellCase cases[] = {
        {0, PackageColumn::Position, "#1"},      {2, PackageColumn::Position, "#3"},
        {0, PackageColumn::Name, "14 pin DIP"},  {2, PackageColumn::Name, "<b>64</b> pin"},
        {0, PackageColumn::Cost, "$1 234 567"},  {1, PackageColumn::Cost, "$-5 000"},
        {2, PackageColumn::Cost, "$1 000"},      {0, PackageColumn::Time, "5D"},
        {1, PackageColumn::Time, "2.5D"},        {2, PackageColumn::Time, "1e-7D"},
        {0, PackageColumn::Unit, "$12.35"},      {1, PackageColumn::Unit, "$0.01"},
        {2, PackageColumn::Unit, "$4"},          {0, PackageColumn::Perf, "0.12 345"},
        {1, PackageColumn::Perf, "1 234.5"},     {0, PackageColumn::Stability, "1 500 000"},
        {1, PackageColumn::Stability, "-5 000"}, {0, PackageColumn::Build, "999"},
        {1, PackageColumn::Build, "1e+21"},      {2, PackageColumn::Build, "0"},
        {0, PackageColumn::Image, ""},           {0, PackageColumn::Research, ""},
        {0, PackageColumn::Remove, ""},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(text(c.row, c.column), QString::fromUtf8(c.text)) << "row " << c.row << " column " << int(c.column);

    const int research = static_cast<int>(PackageColumn::Research);
    // Row 0 has res 1 and is expected to have no research; rows 1 and 2, with res 0 and 0.5, are
    // expected to have it.
    EXPECT_FALSE(model()->index(0, research).data(PackageTableModel::HasResearchRole).toBool());
    EXPECT_TRUE(model()->index(1, research).data(PackageTableModel::HasResearchRole).toBool());
    EXPECT_TRUE(model()->index(2, research).data(PackageTableModel::HasResearchRole).toBool());

    // Screen readers hear words where the cell shows a shorthand, and something in every cell.
    const CellCase spoken[] = {
        {0, PackageColumn::Time, "5 days"},
        {1, PackageColumn::Time, "2.5 days"},
        {0, PackageColumn::Research, "No associated research"},
        {1, PackageColumn::Research, "Has associated research"},
        {0, PackageColumn::Remove, "Remove 14 pin DIP"},
        {0, PackageColumn::Cost, "$1 234 567"},
    };
    for (const CellCase& c : spoken) {
        const QModelIndex cell = model()->index(c.row, static_cast<int>(c.column));
        EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(c.text))
            << "row " << c.row << " column " << int(c.column);
        EXPECT_FALSE(cell.data(Qt::AccessibleDescriptionRole).isValid()) << "said twice: " << c.text;
    }

    // One expected title per column index; columns that show no title are expected to give empty
    // text.
    const QStringList headers = {{},
                                 {},
                                 QStringLiteral("Package"),
                                 QStringLiteral("Cost"),
                                 QStringLiteral("Time"),
                                 QStringLiteral("Unit"),
                                 QStringLiteral("Perf."),
                                 QStringLiteral("Stability"),
                                 QStringLiteral("Build"),
                                 {},
                                 {}};
    for (int column = 0; column < PACKAGE_COLUMN_COUNT; ++column)
        EXPECT_EQ(model()->headerData(column, Qt::Horizontal).toString(), headers[column]) << column;
}

TEST_F(PackageTableTest, FollowsItsModelsRowsAndTheirDocumentPositions)
{
    // rowsPlus gives the new package document position 3, after the three samples.
    QList<PackageRow> rows = rowsPlus(package(QStringLiteral("new"), 1, 1, 1, 1, 1, 1, 1));
    rows[0].package.name = QStringLiteral("renamed");
    model_.setRows(rows);
    EXPECT_EQ(model()->rowCount(), 5);  // four packages and the add row
    EXPECT_EQ(text(0, PackageColumn::Name), QStringLiteral("renamed"));
    EXPECT_EQ(text(3, PackageColumn::Name), QStringLiteral("new"));

    // Sorted, each row keeps the position of its package in the document.
    model_.sortRows(u"cost", false);
    QList<qsizetype> positions;
    for (const PackageRow& row : model_.rows())
        positions << row.position;
    // Ascending cost is -5000 (position 1), 1 (position 3), 999.5 (position 2), then 1234567.4
    // (position 0).
    EXPECT_EQ(positions, (QList<qsizetype>{1, 3, 2, 0}));

    // A removal moves the later rows up, with their numbers, and the packages after the removed
    // one in the document up one position.
    model_.removeRowAt(1);  // "new", document position 3
    model_.removeRowAt(0);  // "40 pin DIP", document position 1
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(text(0, PackageColumn::Name), QStringLiteral("<b>64</b> pin"));
    // "#1" is the shown row number, while the package's document position is now 1, since it moved
    // up past the removed position 1.
    EXPECT_EQ(text(0, PackageColumn::Position), QStringLiteral("#1"));
    EXPECT_EQ(model_.rows()[0].position, 1);
    EXPECT_EQ(model_.rows()[1].position, 0);
    // The add button sits one gap below the last package row's bottom edge.
    EXPECT_EQ(view()->addButton()->geometry().top(), cell(1, PackageColumn::Name).bottom() + 1 + ADD_ROW_GAP);

    // A row the model does not have is no removal.
    model_.removeRowAt(7);
    EXPECT_EQ(model()->rowCount(), 3);
}

// Removing a row and showing the rows afresh (as undoing the removal does), again and again,
// leaves every package row as tall as the first: only the add row carries the gap.
TEST_F(PackageTableTest, RowsKeepTheirHeightThroughRemovalsAndFreshRows)
{
    const QList<PackageRow> all = model_.rows();
    // Three package rows of PACKAGE_ROW_HEIGHT each, then the add row, which is taller by
    // ADD_ROW_GAP.
    QList<int> expected(all.size(), PACKAGE_ROW_HEIGHT);
    expected << PACKAGE_ROW_HEIGHT + ADD_ROW_GAP;
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Each cycle removes the middle row and then puts all three back, the same sequence an
        // undone removal runs.
        model_.removeRowAt(1);
        model_.setRows(all);
        EXPECT_EQ(rowHeights(), expected) << "cycle " << cycle;
    }
    EXPECT_EQ(view()->addButton()->geometry().top(), cell(2, PackageColumn::Name).bottom() + 1 + ADD_ROW_GAP);
}

TEST_F(PackageTableTest, ShowsTheSortTriangleOnTheSortedColumnOnly)
{
    PackageHeaderView* header = view()->packageHeader();
    // Grabs one header section as an image, so each section's painting can be compared before and
    // after a sort mark changes.
    const auto sectionImage = [header](PackageColumn column) {
        const int section = static_cast<int>(column);
        return header
            ->grab(QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height()))
            .toImage();
    };
    // These images, taken before any sort indicator is set, are the baselines.
    const QImage costPlain = sectionImage(PackageColumn::Cost);
    const QImage timePlain = sectionImage(PackageColumn::Time);

    table_->setSortIndicator(u"cost", false);
    const QImage costUp = sectionImage(PackageColumn::Cost);
    EXPECT_NE(costUp, costPlain);
    // Only the sorted section repaints; the neighbouring Time section stays pixel for pixel the
    // same.
    EXPECT_EQ(sectionImage(PackageColumn::Time), timePlain);

    table_->setSortIndicator(u"cost", true);
    const QImage costDown = sectionImage(PackageColumn::Cost);
    EXPECT_NE(costDown, costUp);
    EXPECT_NE(costDown, costPlain);
    // Pointing down is pointing up turned half a turn about the mark's centre.
    EXPECT_EQ(header->sortMarkColumn(), static_cast<int>(PackageColumn::Cost));
    EXPECT_TRUE(header->sortMarkDescending());

    // The "default" key clears the mark, so Cost paints as it did at first and no column holds the
    // mark.
    table_->setSortIndicator(u"default", false);
    EXPECT_EQ(sectionImage(PackageColumn::Cost), costPlain);
    EXPECT_EQ(header->sortMarkColumn(), -1);
}

TEST_F(PackageTableTest, SortableHeadersShowAHandAndNameTheirSortKeyWhenClicked)
{
    QSignalSpy clicked(table_.get(), &PackageTable::headerClicked);
    PackageHeaderView* header = view()->packageHeader();
    const auto clickSection = [header](PackageColumn column) {
        const int section = static_cast<int>(column);
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    };
    const auto hoverSection = [header](PackageColumn column) {
        const int section = static_cast<int>(column);
        // A point 4 pixels inside the section's left edge still counts as hovering that section.
        QTest::mouseMove(header->viewport(),
                         QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
    };
    hoverSection(PackageColumn::Cost);
    EXPECT_EQ(header->hoverSection(), static_cast<int>(PackageColumn::Cost));
    EXPECT_EQ(header->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // The Image column has no sort key, so it shows the plain arrow.
    hoverSection(PackageColumn::Image);
    EXPECT_EQ(header->viewport()->cursor().shape(), Qt::ArrowCursor);

    clickSection(PackageColumn::Name);
    clickSection(PackageColumn::Stability);
    clickSection(PackageColumn::Position);
    clickSection(PackageColumn::Remove);
    // Of the four clicked titles, only Name and Stability are sortable, so just two signals
    // arrive, carrying the sort keys "name" and "stab".
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("name"));
    EXPECT_EQ(clicked.at(1).at(0).toString(), QStringLiteral("stab"));

    // Every sortable title names a package field the sort knows, so none sorts by nothing.
    for (const PackageColumnInfo& column : PACKAGE_COLUMNS) {
        // Columns with no sort key are skipped; they are not clickable titles.
        if (!column.sortKey.isEmpty()) {
            EXPECT_TRUE(isSortKey(column.sortKey)) << column.header.toString().toStdString();
        }
    }
}

TEST_F(PackageTableTest, ClickOpensTheRowButTheTrashButtonRemovesIt)
{
    QSignalSpy activated(table_.get(), &PackageTable::rowActivated);
    QSignalSpy removed(table_.get(), &PackageTable::removeRequested);

    click(cell(1, PackageColumn::Name).center());
    click(cell(2, PackageColumn::Image).center());
    // Only the button rectangle inside the trash cell removes, here row 1, and this click emits no
    // activation.
    click(removeButtonRect(cell(1, PackageColumn::Remove)).center());
    // The trash cell's edge is not the button: the row opens.
    click(cell(0, PackageColumn::Remove).topLeft() + QPoint(1, 1));

    // The three activations are the name cell of row 1, the image cell of row 2 and the trash
    // cell's edge on row 0.
    ASSERT_EQ(activated.count(), 3);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 1);
    EXPECT_EQ(activated.at(1).at(0).toInt(), 2);
    EXPECT_EQ(activated.at(2).at(0).toInt(), 0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 1);
}

TEST_F(PackageTableTest, HighlightsTheRowUnderThePointerAndItsTrashButton)
{
    QWidget* viewport = view()->viewport();
    QTest::mouseMove(viewport, cell(1, PackageColumn::Cost).center());
    EXPECT_EQ(view()->rowState().hoverRow, 1);
    EXPECT_FALSE(view()->rowState().hoverRemove);
    // The trash cell is grabbed with its row hovered but not its button; this is the baseline for
    // the opacity change.
    const QImage lit = viewport->grab(cell(1, PackageColumn::Remove)).toImage();

    QTest::mouseMove(viewport, removeButtonRect(cell(1, PackageColumn::Remove)).center());
    EXPECT_EQ(view()->rowState().hoverRow, 1);
    EXPECT_TRUE(view()->rowState().hoverRemove);
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    // The trash icon turns from half to full opacity, once its fade is over.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !animationsRunning(view()); }, 2000));
    EXPECT_NE(viewport->grab(cell(1, PackageColumn::Remove)).toImage(), lit);

    QTest::mouseMove(viewport, cell(2, PackageColumn::Name).center());
    EXPECT_EQ(view()->rowState().hoverRow, 2);
    EXPECT_FALSE(view()->rowState().hoverRemove);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);

    // The research mark explains itself in a bubble centred on its left edge.
    const QRect mark = researchMarkRect(cell(1, PackageColumn::Research));
    QTest::mouseMove(viewport, mark.center());
    // The tooltip belongs to the viewport, so it is looked up from there.
    PaintedTooltip* tooltip = PaintedTooltip::of(viewport);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->isShown());
    TooltipBubble* bubble = tooltip->bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->text(), QStringLiteral("Has associated research"));
    // The mark is mapped into the table's coordinates because the table is the shown top-level
    // window, and the bubble's geometry is given in window coordinates.
    const QPoint markLeft = viewport->mapTo(table_.get(), QPoint(mark.left(), mark.top()));
    EXPECT_NEAR(bubble->geometryInWindow().bubble.center().x(), markLeft.x(), 1);
    // The bubble must end above the mark's top edge, clear of the mark.
    EXPECT_LT(bubble->geometryInWindow().bubble.bottom(), markLeft.y());
    // Row 0 has no research, so no mark and no bubble.
    QTest::mouseMove(viewport, researchMarkRect(cell(0, PackageColumn::Research)).center());
    EXPECT_FALSE(tooltip->isShown());
}

TEST_F(PackageTableTest, TheAddRowSpansTheTableBelowAGap)
{
    QSignalSpy added(table_.get(), &PackageTable::addRequested);
    QPushButton* add = view()->addButton();
    EXPECT_TRUE(add->isVisible());
    EXPECT_FALSE(add->accessibleName().isEmpty());
    EXPECT_TRUE(view()->packageHeader()->isVisible());
    const QRect lastRow = cell(2, PackageColumn::Name);
    // The add button starts one gap below the last row and spans from the position cell's left
    // edge to the remove cell's right edge.
    EXPECT_EQ(add->geometry().top(), lastRow.bottom() + 1 + ADD_ROW_GAP);
    EXPECT_EQ(add->geometry().left(), cell(2, PackageColumn::Position).left());
    EXPECT_EQ(add->geometry().right(), cell(2, PackageColumn::Remove).right());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(added.count(), 1);
}

class EmptyPackageTableTest : public PackageTableTest {
protected:
    // Passes an empty list to the base constructor, so SetUp shows a table holding only the add
    // row.
    EmptyPackageTableTest() : PackageTableTest({}) {}
};

TEST_F(EmptyPackageTableTest, ShowsOnlyTheAddRowAtAShareOfTheWidth)
{
    QPushButton* add = view()->addButton();
    EXPECT_FALSE(view()->packageHeader()->isVisible());
    EXPECT_EQ(model()->rowCount(), 1);
    // With the 1100-pixel table this is 605 pixels.
    EXPECT_EQ(view()->width(), qRound(table_->width() * 0.55));
    // With no rows, the add button fills one row's height at the viewport's top.
    EXPECT_EQ(add->geometry(), QRect(0, 0, view()->viewport()->width(), PACKAGE_ROW_HEIGHT));

    // Removing the last package brings the same look back.
    model_.setRows(rowsPlus(package(QStringLiteral("one"), 1, 1, 1, 1, 1, 1, 1)));
    EXPECT_TRUE(view()->packageHeader()->isVisible());
    EXPECT_GT(add->geometry().top(), PACKAGE_ROW_HEIGHT);
    // This removes "one", the only package, so the table is empty again.
    model_.removeRowAt(0);
    EXPECT_FALSE(view()->packageHeader()->isVisible());
    EXPECT_EQ(add->geometry(), QRect(0, 0, view()->viewport()->width(), PACKAGE_ROW_HEIGHT));
}

TEST_F(PackageTableTest, KeysMoveOpenAndRemoveRowsAndReachTheAddRow)
{
    QSignalSpy activated(table_.get(), &PackageTable::rowActivated);
    QSignalSpy removed(table_.get(), &PackageTable::removeRequested);
    QSignalSpy added(table_.get(), &PackageTable::addRequested);

    // Focus is cleared first so that setFocus with a tab reason is a fresh entry, which puts the
    // focus row and current row at 0.
    view()->clearFocus();
    EXPECT_EQ(view()->rowState().focusRow, -1);
    view()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view()->hasFocus());
    EXPECT_EQ(view()->currentIndex().row(), 0);
    EXPECT_EQ(view()->rowState().focusRow, 0);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    key(Qt::Key_Down);
    key(Qt::Key_Delete);
    // Down moves to row 1, Return opens it, Down moves to row 2, and Delete asks to remove it.
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 2);

    // Down from the last package reaches the add button; Up goes back.
    key(Qt::Key_Down);
    EXPECT_TRUE(view()->addButton()->hasFocus());
    // Space presses the add button, which now has focus.
    key(Qt::Key_Space);
    EXPECT_EQ(added.count(), 1);
    // Up from the add button returns to row 2, the last package.
    key(Qt::Key_Up);
    EXPECT_TRUE(view()->hasFocus());
    EXPECT_EQ(view()->currentIndex().row(), 2);

    // Tab leaves the rows for the add button, where Delete removes nothing.
    QTest::keyClick(view(), Qt::Key_Tab);
    EXPECT_TRUE(view()->addButton()->hasFocus());
    key(Qt::Key_Delete);
    EXPECT_EQ(removed.count(), 1);
    // Return on the add button adds again, with no activation or removal.
    key(Qt::Key_Return);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(PackageTableTest, TheTitlesComeBeforeTheRowsFromTheKeyboardAndSort)
{
    QSignalSpy clicked(table_.get(), &PackageTable::headerClicked);
    PackageHeaderView* header = view()->packageHeader();
    // Reads one pixel 4 pixels into a section to get the fill it is painted with.
    const auto fillOf = [header](PackageColumn column) {
        const int section = static_cast<int>(column);
        return header->grab().toImage().pixelColor(header->sectionViewportPosition(section) + 4, 4);
    };
    // Without focus, the Name title shows the plain fill.
    EXPECT_EQ(fillOf(PackageColumn::Name), palette::PRIMARY);

    // Shift+Tab from the rows reaches the titles, on the first sortable one, lit as under the
    // pointer; Tab goes back down to the rows.
    view()->setFocus(Qt::TabFocusReason);
    // Backtab from the rows moves focus up into the header.
    key(Qt::Key_Backtab);
    ASSERT_TRUE(header->hasFocus());
    EXPECT_EQ(header->focusSection(), static_cast<int>(PackageColumn::Name));
    EXPECT_EQ(fillOf(PackageColumn::Name), palette::HIGHLIGHT_BLUE);
    EXPECT_EQ(fillOf(PackageColumn::Cost), palette::PRIMARY);

    // Left and Right stay on the sortable titles; Home and End go to the first and last.
    const struct {
        Qt::Key key;
        PackageColumn lands;
    } moves[] = {
        {Qt::Key_Left, PackageColumn::Name}, {Qt::Key_Right, PackageColumn::Cost},
        {Qt::Key_End, PackageColumn::Build}, {Qt::Key_Right, PackageColumn::Build},
        {Qt::Key_Home, PackageColumn::Name}, {Qt::Key_Right, PackageColumn::Cost},
    };
    for (const auto& move : moves) {
        key(move.key);
        EXPECT_EQ(header->focusSection(), static_cast<int>(move.lands)) << move.key;
    }
    EXPECT_EQ(fillOf(PackageColumn::Cost), palette::HIGHLIGHT_BLUE);
    // Return and Space each sort by the focused title; the second signal names "cost".
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toString(), QStringLiteral("cost"));

    // Tab takes focus back to the rows, and the Cost title loses its lit fill.
    key(Qt::Key_Tab);
    EXPECT_TRUE(view()->hasFocus());
    EXPECT_EQ(fillOf(PackageColumn::Cost), palette::PRIMARY);

    // The titles take no focus from a click, and come back on the sorted column.
    table_->setSortIndicator(u"stab", true);
    header->clearFocus();
    header->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(header->focusSection(), static_cast<int>(PackageColumn::Cost));
    // TabFocus without the click bit means a mouse click on a title gives it no focus.
    EXPECT_EQ(header->focusPolicy(), Qt::TabFocus);
}

TEST_F(PackageTableTest, TheCurrentRowStaysOnItsPackageWhenTheRowsAreShownAfresh)
{
    view()->clearFocus();
    view()->setFocus(Qt::TabFocusReason);
    table_->setCurrentRow(2);  // "<b>64</b> pin", the document's third package
    // Sorted by name descending, the current package moves to row 0 and the current row follows it
    // there.
    model_.sortRows(u"name", true);
    EXPECT_EQ(text(0, PackageColumn::Name), QStringLiteral("<b>64</b> pin"));
    EXPECT_EQ(table_->currentRow(), 0);
    EXPECT_EQ(view()->rowState().focusRow, 0);

    // Shown afresh with a package put back before it (a removal undone): it is found where it
    // went. Shown afresh with its package edited, the current row stays on its position.
    QList<PackageRecord> restored = threePackages();
    // The prepended package shifts "<b>64</b> pin" to document position 3.
    restored.prepend(package(QStringLiteral("2 pin Back"), 1, 1, 1, 1, 1, 1, 1));
    model_.setRows(rowsInDocumentOrder(restored));
    EXPECT_EQ(text(table_->currentRow(), PackageColumn::Name), QStringLiteral("<b>64</b> pin"));
    // restored[3] is the "<b>64</b> pin" package, now with an edited cost.
    restored[3].cost = 5;
    model_.setRows(rowsInDocumentOrder(restored));
    EXPECT_EQ(table_->currentRow(), 3);

    // Shown afresh without it: no row is current.
    model_.setRows(rowsInDocumentOrder({threePackages()[0]}));
    EXPECT_EQ(table_->currentRow(), -1);
}

// A sort moves the rows without showing them afresh: the current row and the selection stay on
// their packages, with a filter set or not, and the add row keeps its place and gap.
TEST_F(PackageTableTest, SortingCarriesTheCurrentRowAndTheSelectionWithTheirPackages)
{
    struct SortCase {
        const char* filter;
        const char16_t* key;
        bool descending;
        QStringList names;    // the rows shown after the sort
        int current;          // the row of the document's second package
        QList<int> selected;  // the rows of the first and third packages, where shown
    };
    // With the filter "dip", the "<b>64</b> pin" package is hidden, so time puts 40 pin DIP (2.5)
    // before 14 pin DIP (5), and only the first package's row 1 stays selected.
    const SortCase cases[] = {
        {"", u"cost", false, {u"40 pin DIP"_s, u"<b>64</b> pin"_s, u"14 pin DIP"_s}, 0, {1, 2}},
        {"", u"name", true, {u"<b>64</b> pin"_s, u"40 pin DIP"_s, u"14 pin DIP"_s}, 1, {0, 2}},
        {"", u"default", false, {u"14 pin DIP"_s, u"40 pin DIP"_s, u"<b>64</b> pin"_s}, 1, {0, 2}},
        {"dip", u"time", false, {u"40 pin DIP"_s, u"14 pin DIP"_s}, 0, {1}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.key).toStdString());
        // The filter is cleared before the fresh rows go in, so each case starts from all three
        // packages in document order.
        model_.setFilterText(QString());
        model_.setRows(rowsInDocumentOrder(threePackages()));
        model_.setFilterText(QString::fromUtf8(c.filter));
        const QList<int> heightsBefore = rowHeights();
        QItemSelection chosen;
        // Selects the rows of document positions 0 and 2; a position the filter hides has row -1
        // and is skipped.
        for (const qsizetype position : {0, 2}) {
            if (const int row = model_.rowOfPosition(position); row >= 0)
                chosen.select(model()->index(row, 0), model()->index(row, PACKAGE_COLUMN_COUNT - 1));
        }
        view()->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
        table_->setCurrentRow(model_.rowOfPosition(1));

        // No model reset during the sort shows that the rows were moved in place rather than shown
        // afresh.
        QSignalSpy resets(model(), &QAbstractItemModel::modelReset);
        model_.sortRows(c.key, c.descending);
        EXPECT_EQ(resets.count(), 0);

        QStringList names;
        // addRow() is the add row's index, which equals the number of package rows shown.
        for (int row = 0; row < model_.addRow(); ++row)
            names << text(row, PackageColumn::Name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(table_->currentRow(), c.current);
        EXPECT_EQ(model_.rowOfPosition(1), c.current);
        EXPECT_EQ(view()->selectedPackageRows(), c.selected);
        EXPECT_EQ(rowHeights(), heightsBefore);
        EXPECT_EQ(view()->addButton()->geometry().top(),
                  cell(model_.addRow() - 1, PackageColumn::Name).bottom() + 1 + ADD_ROW_GAP);
    }
    // A package the filter hides, or one the document does not have, has no row.
    EXPECT_EQ(model_.rowOfPosition(2), -1);
    EXPECT_EQ(model_.rowOfPosition(3), -1);
}

TEST_F(PackageTableTest, ATextCutShortShowsWholeInATooltip)
{
    PackageRecord wide = threePackages()[0];
    wide.perf = 123456789012.5;
    model_.setRows(rowsInDocumentOrder({threePackages()[0], wide}));
    QWidget* viewport = view()->viewport();
    // Its performance is wider than its column.
    const QString perf = text(1, PackageColumn::Perf);
    // The value is formatted with spaces between thousands.
    ASSERT_EQ(perf, QStringLiteral("123 456 789 012.5"));
    QTest::mouseMove(viewport, cell(1, PackageColumn::Perf).center());
    PaintedTooltip* tooltip = PaintedTooltip::of(viewport);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->isShown());
    EXPECT_EQ(tooltip->bubble()->text(), perf);

    // A text that fits shows no tooltip.
    QTest::mouseMove(viewport, cell(1, PackageColumn::Time).center());
    EXPECT_FALSE(tooltip->isShown());
}

TEST_F(PackageTableTest, ScreenReadersSeeTheTitlesTheCellsAndTheAddButton)
{
    QSignalSpy activated(table_.get(), &PackageTable::rowActivated);
    QSignalSpy removed(table_.get(), &PackageTable::removeRequested);
    QSignalSpy sorted(table_.get(), &PackageTable::headerClicked);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Packages"));
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    // The grid counts only the three package rows; the add row is not a grid row.
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), PACKAGE_COLUMN_COUNT);
    // The children are the header, every cell of the three rows, and the add button last.
    ASSERT_EQ(table->childCount(), 1 + 3 * PACKAGE_COLUMN_COUNT + 1);

    // First the titles, named by their columns; the sorted one tells its order.
    QAccessibleInterface* titles = table->child(0);
    EXPECT_EQ(titles->object(), view()->packageHeader());
    ASSERT_EQ(titles->childCount(), PACKAGE_COLUMN_COUNT);
    EXPECT_EQ(titles->child(static_cast<int>(PackageColumn::Cost))->text(QAccessible::Name), QStringLiteral("Cost"));
    EXPECT_EQ(titles->child(static_cast<int>(PackageColumn::Remove))->role(), QAccessible::ColumnHeader);
    table_->setSortIndicator(u"cost", true);
    EXPECT_EQ(titles->child(static_cast<int>(PackageColumn::Cost))->text(QAccessible::Description),
              QStringLiteral("Sorted descending"));
    titles->child(static_cast<int>(PackageColumn::Time))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(sorted.count(), 1);
    EXPECT_EQ(sorted.at(0).at(0).toString(), QStringLiteral("time"));

    // Then the cells with their texts, and last the add row as the button it is.
    QAccessibleInterface* name = grid->cellAt(1, static_cast<int>(PackageColumn::Name));
    EXPECT_EQ(name->role(), QAccessible::Cell);
    EXPECT_EQ(name->text(QAccessible::Name), QStringLiteral("40 pin DIP"));
    EXPECT_EQ(name->parent(), table);
    // Row 1's cells come after the header and one full row of cells, offset by the column.
    EXPECT_EQ(table->indexOfChild(name), 1 + PACKAGE_COLUMN_COUNT + static_cast<int>(PackageColumn::Name));
    EXPECT_EQ(table->child(table->indexOfChild(name)), name);
    const QList<QAccessibleInterface*> heads = name->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0]->text(QAccessible::Name), QStringLiteral("Package"));
    QAccessibleInterface* mark = grid->cellAt(1, static_cast<int>(PackageColumn::Research));
    EXPECT_EQ(mark->text(QAccessible::Name), QStringLiteral("Has associated research"));
    EXPECT_EQ(mark->text(QAccessible::Description), QString());
    QAccessibleInterface* bin = grid->cellAt(0, static_cast<int>(PackageColumn::Remove));
    EXPECT_EQ(bin->text(QAccessible::Name), QStringLiteral("Remove 14 pin DIP"));
    QAccessibleInterface* add = table->child(table->childCount() - 1);
    EXPECT_EQ(add->role(), QAccessible::Button);
    EXPECT_EQ(add->text(QAccessible::Name), QStringLiteral("Add package"));
    EXPECT_EQ(add->object(), view()->addButton());

    // A cell's press acts as a click on it.
    name->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    bin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 0);

    // The cells follow the rows.
    model_.removeRowAt(0);
    // After the removal, the child count shrinks by one row of cells, and the add button stays
    // last.
    EXPECT_EQ(table->childCount(), 1 + 2 * PACKAGE_COLUMN_COUNT + 1);
    EXPECT_EQ(grid->cellAt(0, static_cast<int>(PackageColumn::Name))->text(QAccessible::Name),
              QStringLiteral("40 pin DIP"));
    EXPECT_EQ(table->child(table->childCount() - 1)->text(QAccessible::Name), QStringLiteral("Add package"));
}

TEST_F(PackageTableTest, ScreenReadersFollowTheKeyboardThroughCellsAndTitles)
{
    auto* table = dynamic_cast<PackageTableAccessible*>(QAccessible::queryAccessibleInterface(view()));
    ASSERT_NE(table, nullptr);
    view()->clearFocus();
    view()->setFocus(Qt::TabFocusReason);
    // Down moves to row 1 and Right to the next column, so the current cell is not at the row's
    // start.
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    const QModelIndex current = view()->currentIndex();
    QAccessibleInterface* focused = table->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->tableCellInterface()->rowIndex(), current.row());
    EXPECT_EQ(focused->tableCellInterface()->columnIndex(), current.column());
    EXPECT_TRUE(focused->state().focused);
    // The child the table names when it tells of the focus is that very cell.
    EXPECT_EQ(table->child(table->childIndexOf(current.row(), current.column())), focused);

    // Backtab moves focus to the titles, on Name, and Right moves it to Cost. The table then names
    // the header as its focus child, and the header names Cost.
    key(Qt::Key_Backtab);
    key(Qt::Key_Right);
    EXPECT_EQ(table->focusChild(), table->child(0));
    QAccessibleInterface* title = table->child(0)->focusChild();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(QAccessible::Name), QStringLiteral("Cost"));
    EXPECT_TRUE(title->state().focused);

    // Two Tabs move focus from the titles to the rows, then to the add button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(view()->addButton()->hasFocus());
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), QStringLiteral("Add package"));
}

TEST_F(PackageTableTest, KeepsItsOwnScrollPosition)
{
    QList<PackageRecord> more;
    // Two hundred rows are enough for the scroll maximum to pass 1000 pixels.
    for (int i = 0; i < 200; ++i)
        more.append(package(QStringLiteral("p%1").arg(i), i, 1, 1, 1, 1, 1, 1));
    model_.setRows(rowsInDocumentOrder(more));
    ASSERT_GT(view()->verticalScrollBar()->maximum(), 1000);
    table_->setVerticalScroll(1000);
    EXPECT_EQ(table_->verticalScroll(), 1000);
    // The scroll value is in pixels, so integer division by the row height gives the top row.
    EXPECT_EQ(view()->rowAt(0), 1000 / PACKAGE_ROW_HEIGHT);
    // The add row follows the rows as they scroll.
    table_->setVerticalScroll(view()->verticalScrollBar()->maximum());
    EXPECT_TRUE(view()->viewport()->rect().contains(view()->addButton()->geometry()));
}

}  // namespace
}  // namespace vlt
