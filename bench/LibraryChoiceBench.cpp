// The document layer writes three things by hand that a library also does. This program
// measures each against the library in the same run and prints the library's time as a
// multiple of ours (above 1: ours is faster):
// - the shortest number text (`writeNumber`) against double-conversion's ECMAScript
//   converter, on figures as mods hold them and on doubles of any bit pattern; before timing,
//   it checks that both give the same text on edge values and on random doubles
//   (`--differential=N` of each kind, a million by default);
// - splitting a mod's text at line feeds: Qt's QStringView::split, which `splitAtLineFeeds`
//   uses, and QStringTokenizer against the loop of our own that it replaced;
// - building a mod's rows with `TextBuffer` against QString with QStringBuilder and against
//   QString::append, both into a string reserved as long.
#include <benchmark/benchmark.h>
#include <double-conversion/double-to-string.h>

#include <QList>
#include <QString>
#include <QStringBuilder>
#include <QStringTokenizer>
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

#include "ModFileReader.h"
#include "NumberText.h"
#include "TextBuffer.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int VALUE_COUNT = 100000;
constexpr int ROW_COUNT = 100000;
constexpr int NUMBERS_PER_ROW = 9;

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

// Rows as a mod file holds them: a name, nine figures, two short texts. The figures are
// written once beforehand, so that the rows' building is all that is timed.
struct Rows {
    QList<QString> names;
    std::vector<std::string> numbers;
};

const Rows& rows()
{
    static const Rows instance = [] {
        Rows r;
        std::mt19937_64 random(4);
        for (int i = 0; i < ROW_COUNT; ++i) {
            r.names.append(QString::number(2 + i % 9998) + u" pin DIP"_s + QString::number(i / 9998));
            for (int k = 0; k < NUMBERS_PER_ROW; ++k) {
                char digits[vlt::NUMBER_TEXT_CAPACITY];
                r.numbers.emplace_back(digits, vlt::writeNumber(std::abs(randomFigure(random)), digits));
            }
        }
        return r;
    }();
    return instance;
}

qsizetype expectedLength()
{
    return qsizetype(ROW_COUNT) * 80;
}

QString rowsWithTextBuffer(const Rows& r)
{
    vlt::TextBuffer out(expectedLength());
    std::size_t next = 0;
    for (const QString& name : r.names) {
        out.append(u'\n');
        out.append(name);
        for (int k = 0; k < NUMBERS_PER_ROW; ++k) {
            const std::string& number = r.numbers[next++];
            out.append(u'|');
            out.appendAscii(number.data(), number.size());
        }
        out.append(u"|0|DIP14;");
    }
    return out.take();
}

QString rowsWithStringBuilder(const Rows& r)
{
    QString out;
    out.reserve(expectedLength());
    std::size_t next = 0;
    for (const QString& name : r.names) {
        out += u'\n' % name;
        for (int k = 0; k < NUMBERS_PER_ROW; ++k) {
            const std::string& number = r.numbers[next++];
            out += u'|' % QLatin1StringView(number.data(), static_cast<qsizetype>(number.size()));
        }
        out += QStringView(u"|0|DIP14;");
    }
    out.squeeze();
    return out;
}

QString rowsWithAppend(const Rows& r)
{
    QString out;
    out.reserve(expectedLength());
    std::size_t next = 0;
    for (const QString& name : r.names) {
        out.append(u'\n');
        out.append(name);
        for (int k = 0; k < NUMBERS_PER_ROW; ++k) {
            const std::string& number = r.numbers[next++];
            out.append(u'|');
            out.append(QLatin1StringView(number.data(), static_cast<qsizetype>(number.size())));
        }
        out.append(u"|0|DIP14;");
    }
    out.squeeze();
    return out;
}

template <QString (*build)(const Rows&)>
void buildRows(benchmark::State& state)
{
    const Rows& r = rows();
    for (auto _ : state) {
        QString text = build(r);
        benchmark::DoNotOptimize(text.data());
    }
}

const QString& modText()
{
    static const QString text = rowsWithTextBuffer(rows());
    return text;
}

// The reader's former split: a view for every stretch between line feeds.
QList<QStringView> splitByHand(QStringView text)
{
    QList<QStringView> lines;
    qsizetype begin = 0;
    for (qsizetype feed = text.indexOf(u'\n'); feed >= 0; feed = text.indexOf(u'\n', begin)) {
        lines.append(text.sliced(begin, feed - begin));
        begin = feed + 1;
    }
    lines.append(text.sliced(begin));
    return lines;
}

void splitOurs(benchmark::State& state)
{
    for (auto _ : state) {
        const QList<QStringView> lines = splitByHand(modText());
        benchmark::DoNotOptimize(lines.data());
    }
}

void splitQtSplit(benchmark::State& state)
{
    for (auto _ : state) {
        const QList<QStringView> lines = vlt::splitAtLineFeeds(modText());
        benchmark::DoNotOptimize(lines.data());
    }
}

void splitQtTokenizer(benchmark::State& state)
{
    for (auto _ : state) {
        QList<QStringView> lines;
        for (const QStringView line : qTokenize(QStringView(modText()), u'\n'))
            lines.append(line);
        benchmark::DoNotOptimize(lines.data());
    }
}

constexpr int REPETITIONS = 5;

BENCHMARK(numberOursFigures)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(numberLibraryFigures)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(numberOursAny)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(numberLibraryAny)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(splitOurs)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(splitQtSplit)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(splitQtTokenizer)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(buildRows<rowsWithTextBuffer>)
    ->Name("rowsTextBuffer")
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(buildRows<rowsWithStringBuilder>)
    ->Name("rowsStringBuilder")
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(buildRows<rowsWithAppend>)
    ->Name("rowsAppend")
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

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
    const bool sameRows = rowsWithTextBuffer(rows()) == rowsWithStringBuilder(rows()) &&
                          rowsWithTextBuffer(rows()) == rowsWithAppend(rows());
    const bool sameLines = vlt::splitAtLineFeeds(modText()) == splitByHand(modText());
    std::printf("rows built alike: %s; lines split alike: %s\n", sameRows ? "yes" : "NO", sameLines ? "yes" : "NO");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nmedian CPU time of the library's way against ours:\n");
    reporter.printRatio("number text, figures (double-conversion)", "numberLibraryFigures", "numberOursFigures");
    reporter.printRatio("number text, any double (double-conversion)", "numberLibraryAny", "numberOursAny");
    reporter.printRatio("line split (QStringView::split, the reader's)", "splitQtSplit", "splitOurs");
    reporter.printRatio("line split (QStringTokenizer)", "splitQtTokenizer", "splitOurs");
    reporter.printRatio("rows (QStringBuilder)", "rowsStringBuilder", "rowsTextBuffer");
    reporter.printRatio("rows (QString::append)", "rowsAppend", "rowsTextBuffer");
    return run.different == 0 && sameRows && sameLines ? 0 : 1;
}
