// The editor's package table with 100, 10 000 and 100 000 packages: showing it (build, lay out
// and paint the first screenful), showing the rows afresh after a change (a model reset and the
// repaint) and re-sorting them by a column (sort, the rows moved, repaint), also with every
// row selected, the selection riding along. Prints each figure at
// 10 000 and 100 000 rows as a multiple of the same figure at 100 rows, and against one
// frame of 60 Hz.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "EmbeddedAssets.h"
#include "PackageTable.h"
#include "PackageTableModel.h"
#include "PackageTableView.h"
#include "Theme.h"
#include "TimeCollectingReporter.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;
constexpr int SIZES[] = {100, 10000, 100000};

vlt::Theme& theme()
{
    static const vlt::EmbeddedAssets assets;
    static vlt::Theme installed(assets);
    return installed;
}

QList<vlt::PackageRecord> packages(int count)
{
    static const QStringView images[] = {u"DIP14", u"DIP40", u"PLCC64", u"PGAGold", u"LGA"};
    QList<vlt::PackageRecord> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        vlt::PackageRecord package;
        // Scrambled so that sorting has work to do.
        const int key = static_cast<int>((static_cast<long long>(i) * 7919) % count);
        package.name = QStringLiteral("%1 pin DIP%2").arg(2 + key % 9998).arg(key / 9998);
        package.cost = 1000.0 + key * 12.5;
        package.time = key % 40;
        package.unit = key * 0.125;
        package.perf = key % 1000;
        package.stab = (key * 3) % 777;
        package.build = key % 50;
        package.res = key % 3 == 0 ? 0 : 1;
        package.img = images[key % 5].toString();
        rows.append(package);
    }
    return rows;
}

void showTable(benchmark::State& state)
{
    vlt::PackageTableModel model;
    model.setRows(vlt::rowsInDocumentOrder(packages(static_cast<int>(state.range(0)))));
    for (auto _ : state) {
        vlt::PackageTable table(model, theme());
        table.resize(1100, 660);
        table.show();
        table.repaint();
    }
}

// A table shown over its model, as the editor keeps it between changes.
struct ShownTable {
    vlt::PackageTableModel model;
    vlt::PackageTable table;

    explicit ShownTable(int count) : table(model, theme())
    {
        model.setRows(vlt::rowsInDocumentOrder(packages(count)));
        table.resize(1100, 660);
        table.show();
        QCoreApplication::processEvents();
    }
};

void resetTable(benchmark::State& state)
{
    ShownTable shown(static_cast<int>(state.range(0)));
    const QList<vlt::PackageRow> rows = shown.model.rows();
    for (auto _ : state) {
        shown.model.setRows(rows);
        shown.table.repaint();
    }
}

// A header click on the sorted column: the same key, the other direction.
void resortBy(benchmark::State& state, QStringView key, bool allSelected = false)
{
    ShownTable shown(static_cast<int>(state.range(0)));
    // Selected, every row's selection follows its package.
    if (allSelected)
        shown.table.view()->selectAllPackages();
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        shown.model.sortRows(key, descending);
        shown.table.setSortIndicator(key, descending);
        shown.table.repaint();
    }
}

void resortTable(benchmark::State& state)
{
    resortBy(state, u"cost");
}

void resortByName(benchmark::State& state)
{
    resortBy(state, u"name");
}

void resortAllSelected(benchmark::State& state)
{
    resortBy(state, u"cost", true);
}

BENCHMARK(showTable)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(resetTable)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(resortTable)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(resortByName)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(resortAllSelected)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    vlt::bench::TimeCollectingReporter reporter;
    const bool ran = vlt::bench::runWidgetBenchmarks(
        argc, argv, reporter, [] { theme().install(*qobject_cast<QApplication*>(QCoreApplication::instance())); });
    if (!ran)
        return 1;

    std::printf("\n%-17s %8s %12s %14s %12s\n", "figure", "rows", "ms", "x 100 rows", "x frame");
    for (const char* figure : {"showTable", "resetTable", "resortTable", "resortByName", "resortAllSelected"}) {
        const double* base = reporter.find(std::string(figure) + "/100");
        for (const int size : SIZES) {
            const double* time = reporter.find(std::string(figure) + '/' + std::to_string(size));
            if (!time || !base)
                continue;
            std::printf("%-17s %8d %12.3f %13.2fx %11.2fx\n", figure, size, *time, *time / *base, *time / FRAME_MS);
        }
    }
    return 0;
}
