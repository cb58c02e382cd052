// Opening the research preview until its first paint, with no mod entries (the base tree
// alone: the baseline), 1 000 and 10 000 of them spread over the tree, some on top of each
// other. Prints each time as a multiple of the baseline's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchTheme.h"
#include "ImageCatalogue.h"
#include "ModStore.h"
#include "ResearchPreview.h"
#include "TimeCollectingReporter.h"

namespace {

const int ENTRY_COUNTS[] = {0, 1000, 10000};

vlt::ModDocument modWithEntries(int count)
{
    vlt::ModDocument document;
    document.research.emplace();
    for (int i = 0; i < count; ++i) {
        vlt::PackageRecord package;
        package.name = QStringLiteral("%1 pin MOD%2").arg(2 + i % 9998).arg(i / 9998);
        package.res = 0;
        package.img = vlt::PACKAGE_IMAGES[std::size_t(i) % vlt::PACKAGE_IMAGES.size()].value.toString();
        document.packages.append(package);
        vlt::ResearchRecord entry;
        entry.name = package.name;
        entry.category = QStringLiteral("Custom");
        // Spread over the whole tree in tenths of a position, so that some land on others.
        entry.x = 1 + (i * 37 % 1090) / 10.0;
        entry.y = 1 + (i * 53 % 180) / 10.0;
        document.research->append(entry);
    }
    return document;
}

void openUntilFirstPaint(benchmark::State& state)
{
    vlt::ModStore store;
    store.set(modWithEntries(static_cast<int>(state.range(0))));
    QWidget window;
    window.resize(1280, 720);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        auto* preview = new vlt::ResearchPreview(store, vlt::bench::installedTheme()->theme, &window);
        layout->addWidget(preview);
        window.repaint();
        state.PauseTiming();
        delete preview;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(openUntilFirstPaint)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    vlt::bench::TimeCollectingReporter reporter;
    if (!vlt::bench::runThemedBenchmarks(argc, argv, reporter))
        return 1;

    const auto timeOf = [&reporter](int count) {
        return reporter.typical("openUntilFirstPaint/" + std::to_string(count));
    };
    const double* baseline = timeOf(0);
    if (!baseline)
        return 0;
    std::printf("\n%10s %12s %16s\n", "entries", "open ms", "vs no entries");
    for (const int count : ENTRY_COUNTS) {
        if (const double* time = timeOf(count))
            std::printf("%10d %12.3f %15.2fx\n", count, *time, *time / *baseline);
    }
    return 0;
}
