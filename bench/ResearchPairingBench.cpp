// Pairing every package of a mod with its research entry by name, as the preview and
// the editor do after each change: the name index against looking each name up in the
// list. Mods of 1 000 and 10 000 packages, each with its entry, the entries in another
// order than the packages. Prints the time per package of each size as a multiple of
// the smaller mod's: the index stays near 1x (linear), the list search grows with the
// mod (quadratic).
#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "ModDocument.h"
#include "ResearchIndex.h"
#include "ResearchLookup.h"

namespace {

const int SIZES[] = {1000, 10000};

struct Mod {
    QList<vlt::PackageRecord> packages;
    std::optional<QList<vlt::ResearchRecord>> research;
};

// Names as authors give them: a pin count, " pin ", a type, a number; the research
// entries shuffled so that no entry stands where its package does.
Mod modOfSize(int size)
{
    static const QStringView kinds[] = {u"DIP", u"PLCC", u"PGA", u"CHIPX", u"QFP-2", u"LGA_X"};
    Mod mod;
    QList<vlt::ResearchRecord> research;
    mod.packages.reserve(size);
    research.reserve(size);
    for (int i = 0; i < size; ++i) {
        vlt::PackageRecord package;
        package.name = QString::number(2 + i % 9998) + QStringLiteral(" pin ") + kinds[i % 6].toString() +
                       QString::number(i / 9998);
        package.res = 0;
        mod.packages.append(package);
        vlt::ResearchRecord entry;
        entry.name = package.name;
        research.append(entry);
    }
    std::shuffle(research.begin(), research.end(), std::mt19937(7));
    mod.research = std::move(research);
    return mod;
}

const Mod& modFor(int size)
{
    static std::map<int, Mod> mods;
    auto found = mods.find(size);
    if (found == mods.end())
        found = mods.emplace(size, modOfSize(size)).first;
    return found->second;
}

// One pairing: the index is built afresh, as it is for every published change.
void pairWithIndex(benchmark::State& state)
{
    const Mod& mod = modFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const vlt::ResearchIndex index(*mod.research);
        qsizetype paired = 0;
        for (const vlt::PackageRecord& package : mod.packages)
            paired += index.firstIndexOf(package.name).has_value() ? 1 : 0;
        benchmark::DoNotOptimize(paired);
    }
}

void pairByListSearch(benchmark::State& state)
{
    const Mod& mod = modFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        qsizetype paired = 0;
        for (const vlt::PackageRecord& package : mod.packages)
            paired += vlt::findResearchByName(mod.research, package.name).has_value() ? 1 : 0;
        benchmark::DoNotOptimize(paired);
    }
}

BENCHMARK(pairWithIndex)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(pairByListSearch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time by its full name ("pairWithIndex/1000").
class TimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> milliseconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-18s %10s %14s %26s\n", "", "packages", "ms", "per package vs 1 000");
    for (const char* name : {"pairWithIndex", "pairByListSearch"}) {
        double smallestPerPackage = 0;
        for (const int size : SIZES) {
            const auto found = reporter.milliseconds.find(std::string(name) + '/' + std::to_string(size));
            if (found == reporter.milliseconds.end())
                continue;
            const double perPackage = found->second / size;
            if (smallestPerPackage == 0)
                smallestPerPackage = perPackage;
            std::printf("%-18s %10d %14.3f %25.2fx\n", name, size, found->second, perPackage / smallestPerPackage);
        }
    }
    return 0;
}
