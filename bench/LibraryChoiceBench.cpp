// The document layer writes the shortest number text (`writeNumber`) by hand, which a library
// also does. This program measures it against double-conversion's ECMAScript converter in the
// same run, on figures as mods hold them and on doubles of any bit pattern, and prints the
// library's time as a multiple of ours (above 1: ours is faster). Before timing, it checks that
// both give the same text on edge values and on random doubles (`--differential=N` of each
// kind, a million by default).
#include <benchmark/benchmark.h>
#include <double-conversion/double-to-string.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "NumberText.h"

namespace {

constexpr int VALUE_COUNT = 100000;

std::size_t writeWithDoubleConversion(double value, char* out)
{
    double_conversion::StringBuilder builder(out, static_cast<int>(vlt::NUMBER_TEXT_CAPACITY));
    double_conversion::DoubleToStringConverter::EcmaScriptConverter().ToShortest(value, &builder);
    const int length = builder.position();
    builder.Finalize();
    return static_cast<std::size_t>(length);
}

double randomBits(std::mt19937_64& random)
{
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Costs, times and figures as authors type them: whole numbers and a few decimals.
double randomFigure(std::mt19937_64& random)
{
    static constexpr double SCALES[] = {1, 10, 100, 1000};
    const auto whole = std::uniform_int_distribution<std::int64_t>(-1000000000, 1000000000)(random);
    return static_cast<double>(whole) / SCALES[random() % 4];
}

const std::vector<double>& figures()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(1);
        std::vector<double> v(VALUE_COUNT);
        for (double& value : v)
            value = randomFigure(random);
        return v;
    }();
    return values;
}

const std::vector<double>& anyDoubles()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(2);
        std::vector<double> v(VALUE_COUNT);
        for (double& value : v)
            value = randomBits(random);
        return v;
    }();
    return values;
}

struct Differential {
    long long compared = 0;
    long long different = 0;

    void check(double value)
    {
        char ours[vlt::NUMBER_TEXT_CAPACITY];
        char theirs[vlt::NUMBER_TEXT_CAPACITY];
        const std::string_view a(ours, vlt::writeNumber(value, ours));
        const std::string_view b(theirs, writeWithDoubleConversion(value, theirs));
        ++compared;
        if (a != b && ++different <= 10)
            std::printf("different: %.17g ours %.*s double-conversion %.*s\n", value, int(a.size()), a.data(),
                        int(b.size()), b.data());
    }
};

// Edge values, the powers of ten and of two with their neighbours, then `count` doubles of
// random bits, `count` figures and `count` reals spread over the plain notation's range.
Differential compareNumberTexts(long long count)
{
    Differential run;
    constexpr double INF = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0,
                            std::nan(""),
                            INF,
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            1e21,
                            1e-6,
                            1e-7,
                            9007199254740992.0,
                            0.1,
                            0.2,
                            0.3,
                            1.0 / 3,
                            4.35};
    for (const double edge : edges) {
        for (const double value : {edge, std::nextafter(edge, INF), std::nextafter(edge, -INF)}) {
            run.check(value);
            run.check(-value);
        }
    }
    for (int power = -330; power <= 310; ++power) {
        const double value = std::pow(10.0, power);
        for (const double near : {value, std::nextafter(value, 0.0), std::nextafter(value, INF), 1.5 * value})
            run.check(near);
    }
    for (int power = -1080; power <= 1024; ++power) {
        const double value = std::ldexp(1.0, power);
        for (const double near : {value, std::nextafter(value, 0.0), std::nextafter(value, INF)})
            run.check(near);
    }
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> plain(0, 1e7);
    for (long long i = 0; i < count; ++i) {
        run.check(randomBits(random));
        run.check(randomFigure(random));
        run.check(plain(random));
    }
    return run;
}

template <std::size_t (*write)(double, char*)>
void numberText(benchmark::State& state, const std::vector<double>& values)
{
    char text[vlt::NUMBER_TEXT_CAPACITY];
    for (auto _ : state) {
        std::size_t length = 0;
        for (const double value : values)
            length += write(value, text);
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void numberOursFigures(benchmark::State& state)
{
    numberText<vlt::writeNumber>(state, figures());
}
void numberLibraryFigures(benchmark::State& state)
{
    numberText<writeWithDoubleConversion>(state, figures());
}
void numberOursAny(benchmark::State& state)
{
    numberText<vlt::writeNumber>(state, anyDoubles());
}
void numberLibraryAny(benchmark::State& state)
{
    numberText<writeWithDoubleConversion>(state, anyDoubles());
}

constexpr int REPETITIONS = 5;

BENCHMARK(numberOursFigures)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(numberLibraryFigures)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(numberOursAny)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(numberLibraryAny)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// Prints the usual report and keeps the median CPU time of each benchmark by name: on a
// machine shared with other work, the time the code itself took.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    void printRatio(const char* what, const std::string& library, const std::string& ours) const
    {
        const auto theirs = medians.find(library);
        const auto mine = medians.find(ours);
        if (theirs != medians.end() && mine != medians.end())
            std::printf("%-46s %6.2f x ours\n", what, theirs->second / mine->second);
    }

private:
    std::map<std::string, double> medians;
};

// Takes "--differential=N" out of the arguments.
long long takeDifferentialCount(int& argc, char** argv)
{
    long long count = 1000000;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with("--differential="))
            count = std::atoll(argv[i] + std::strlen("--differential="));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return count;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long count = takeDifferentialCount(argc, argv);
    const Differential run = compareNumberTexts(count);
    std::printf("number text: %lld values compared with double-conversion, %lld different\n", run.compared,
                run.different);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nmedian CPU time of the library's way against ours:\n");
    reporter.printRatio("number text, figures (double-conversion)", "numberLibraryFigures", "numberOursFigures");
    reporter.printRatio("number text, any double (double-conversion)", "numberLibraryAny", "numberOursAny");
    return run.different == 0 ? 0 : 1;
}
