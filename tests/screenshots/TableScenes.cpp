// The editor's package table on its own: a few packages sorted by a column, and no packages.

#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include "PackageColumns.h"
#include "PackageHeaderView.h"
#include "PackageSort.h"
#include "PackageTable.h"
#include "PackageTableModel.h"
#include "PackageTableView.h"
#include "PaintedTooltip.h"
#include "SampleRecords.h"
#include "Scenes.h"
#include "TooltipBubble.h"

namespace vlt {

namespace {

// maxCore is set to "0" before the remaining fields are filled by packageWith. The seven numbers
// go in parameter order: cost, time, unit, perf, stab, build, res.
PackageRecord package(const QString& name, const QString& img, double cost, double time, double unit, double perf,
                      double stab, double build, double res)
{
    PackageRecord shown;
    shown.maxCore = QStringLiteral("0");
    return test::packageWith(std::move(shown), name, img, {cost, time, unit, perf, stab, build, res});
}

// The window keeps the rows that its table shows.
class TableWindow : public QMainWindow {
public:
    // The rows are sorted before the model receives them, and the header indicator is set to the
    // same key and direction, so the header matches the order shown.
    TableWindow(const Theme& theme, const QList<PackageRecord>& packages, QStringView sortKey, bool descending)
    {
        QList<PackageRow> rows = rowsInDocumentOrder(packages);
        sortPackageRows(rows, sortKey, descending);
        rows_.setRows(std::move(rows));
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 20, 0, 0);
        table_ = new PackageTable(rows_, theme, central);
        table_->setSortIndicator(sortKey, descending);
        layout->addWidget(table_);
        setCentralWidget(central);
    }

    // The table goes before the rows it shows.
    ~TableWindow() override { delete takeCentralWidget(); }

    PackageTable* table() const { return table_; }

private:
    // Declared before table_, and torn down after the table, because the destructor removes the
    // central widget first.
    PackageTableModel rows_;
    PackageTable* table_ = nullptr;
};

// The values cover large, negative, tiny and many-digit fractional numbers, along with an image
// name of "Missing".
QList<PackageRecord> samplePackages()
{
    return {
        package(QStringLiteral("14 pin Mini"), QStringLiteral("DIP14"), 1234567.4, 5, 12.345, 0, 0, 0, 1),
        package(QStringLiteral("40 pin Tower"), QStringLiteral("DIP40"), 25000, 12, 4.5, 12000, 850, 64, 0),
        package(QStringLiteral("68 pin Carrier"), QStringLiteral("PLCC64"), 98000.5, 30, 0.12345, 5300, 12345, 999, 0),
        package(QStringLiteral("100 pin Gold"), QStringLiteral("PGAGold"), -5000, 2.5, 19.999, 1500000, 40, 7, 2),
        package(QStringLiteral("9 pin Odd"), QStringLiteral("Missing"), 1e21, 1e-7, 8, 3, 2, 1, 1),
    };
}

}  // namespace

void addTableScenes(SceneList& scenes)
{
    scenes.add({QStringLiteral("editor-table-sorted"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    // Cost from highest down.
                    return std::make_unique<TableWindow>(context.theme, samplePackages(), u"cost", true);
                }});
    scenes.add({QStringLiteral("editor-table-hover"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    // Names ascending.
                    return std::make_unique<TableWindow>(context.theme, samplePackages(), u"name", false);
                },
                [](QWidget* window) {
                    // The pointer on the third row's research mark: the row lights up and the
                    // mark's bubble shows.
                    PackageTableView* view = static_cast<TableWindow*>(window)->table()->view();
                    // With names ascending, compared either as text or by their leading numbers,
                    // the third row (index 2) is "40 pin Tower".
                    const QModelIndex mark = view->model()->index(2, static_cast<int>(PackageColumn::Research));
                    QTest::mouseMove(view->viewport(), view->visualRect(mark).center());
                    // Either of these may be null, and then no bubble is shown. showNow skips the
                    // bubble's delay so it appears before the picture is taken.
                    if (PaintedTooltip* tooltip = PaintedTooltip::of(view->viewport()); tooltip && tooltip->bubble())
                        tooltip->bubble()->showNow();
                }});
    // The keyboard on the "Cost" title, and a long number cut short shown whole under the pointer.
    scenes.add({QStringLiteral("editor-table-header-focus"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    // The six costs sorted from highest down are 1e21, 1234567.4, 98000.5, 25000,
                    // 10 and -5000. That puts "2 pin Wide" (cost 10) at row index 4, which the
                    // pointer later uses for its long performance value.
                    QList<PackageRecord> packages = samplePackages();
                    packages.append(package(QStringLiteral("2 pin Wide"), QStringLiteral("DIP14"), 10, 1, 1,
                                            123456789012.5, 1, 1, 1));
                    return std::make_unique<TableWindow>(context.theme, packages, u"cost", true);
                },
                [](QWidget* window) {
                    PackageTableView* view = static_cast<TableWindow*>(window)->table()->view();
                    // The header takes focus first so that the key press below reaches it.
                    view->packageHeader()->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(view->packageHeader(), Qt::Key_Right);
                    const QModelIndex cut = view->model()->index(4, static_cast<int>(PackageColumn::Perf));
                    // The pointer rests on the Perf cell of "2 pin Wide", whose value is
                    // 123456789012.5.
                    QTest::mouseMove(view->viewport(), view->visualRect(cut).center());
                    if (PaintedTooltip* tooltip = PaintedTooltip::of(view->viewport()); tooltip && tooltip->bubble())
                        tooltip->bubble()->showNow();
                }});
    scenes.add({QStringLiteral("editor-table-empty"),
                {1280, 720},
                [](const SceneContext& context) -> std::unique_ptr<QWidget> {
                    // No packages, sorted by the default key in ascending order.
                    return std::make_unique<TableWindow>(context.theme, QList<PackageRecord>{}, DEFAULT_SORT_KEY,
                                                         false);
                }});
}

}  // namespace vlt
