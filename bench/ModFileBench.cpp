// Reading and writing a large mod, against the floor of merely cutting its text
// into lines. Prints throughput in MB/s (of the file's UTF-8 size), each one's
// ratio to the floor, and the memory the read document holds per byte of file.
// Then files at the size limit, read from disk to a document as the home screen
// reads them: time and peak memory, against a file of ordinary rows of the same size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

#include "ModFileReader.h"
#include "ModFileText.h"
#include "ModFileWriter.h"
#include "ProcessStatus.h"
#include "TextFileReader.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int PACKAGE_COUNT = 100000;

// A mod as a busy author might make it: varied names and figures, a handful of
// images and core settings, every package with its research entry.
vlt::ModDocument generateMod()
{
    static const QString kinds[] = {u"DIP"_s, u"PLCC"_s, u"PGA"_s, u"CHIPX"_s, u"QFP-2"_s, u"LGA_X"_s};
    static const QString images[] = {u"DIP14"_s, u"DIP40"_s,   u"PLCC24"_s, u"PLCC64"_s,
                                     u"PGA"_s,   u"PGAGold"_s, u"LGA"_s};
    std::mt19937 random(42);
    auto pick = [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };

    vlt::ModDocument doc;
    doc.meta = {u"Ann and Bo"_s, u"Benchmark Chips"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    QList<vlt::ResearchRecord> research;
    doc.packages.reserve(PACKAGE_COUNT);
    research.reserve(PACKAGE_COUNT);
    for (int i = 0; i < PACKAGE_COUNT; ++i) {
        vlt::PackageRecord p;
        p.name = QString::number(2 + i % 9998) + u" pin "_s + kinds[pick(6)] + QString::number(i / 9998);
        p.cost = 1000 + pick(1000000);
        p.time = pick(400);
        p.unit = pick(100000) / 100.0;
        p.perf = pick(10000) / 100.0;
        p.stab = pick(1000) / 10.0;
        p.build = pick(100);
        p.res = 0;
        p.maxClock = 200 + pick(5000000);
        p.maxCore = QString::number(pick(6));
        p.img = images[pick(7)];
        doc.packages.append(p);

        vlt::ResearchRecord r;
        r.name = p.name;
        r.tab = u"CPU"_s;
        r.category = p.name.contains(u"DIP"_s) ? u"DIP"_s : u"Custom"_s;
        r.cost = 5000 + pick(100000);
        r.resPoints = pick(1000);
        r.xp = pick(2000);
        r.year = 1960 + pick(50);
        r.res = 1;
        r.x = 1 + pick(10900) / 100.0;
        r.reqRes = 1;
        r.y = pick(20);
        research.append(r);
    }
    doc.research = research;
    return doc;
}

struct Fixture {
    vlt::ModDocument document = generateMod();
    QByteArray text = vlt::serializeModFileUtf8(document);
    double fileBytes = static_cast<double>(text.size());
};

const Fixture& fixture()
{
    static const Fixture instance;
    return instance;
}

// A view of every stretch between line feeds: the least any reader must do.
QList<QByteArrayView> linesOf(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    const char* line = text.data();
    const char* const end = line + text.size();
    for (;;) {
        const auto* feed = static_cast<const char*>(std::memchr(line, '\n', std::size_t(end - line)));
        if (feed == nullptr)
            break;
        lines.append(QByteArrayView(line, feed - line));
        line = feed + 1;
    }
    lines.append(QByteArrayView(line, end - line));
    return lines;
}

void splitLines(benchmark::State& state)
{
    const Fixture& f = fixture();
    for (auto _ : state) {
        auto lines = linesOf(f.text);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.fileBytes));
}

void readMod(benchmark::State& state)
{
    const Fixture& f = fixture();
    for (auto _ : state) {
        auto document = vlt::parseModFile(vlt::Utf8Text{{f.text}});
        benchmark::DoNotOptimize(document);
        state.PauseTiming();  // freeing the document is no part of reading it
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.fileBytes));
}

void writeMod(benchmark::State& state)
{
    const Fixture& f = fixture();
    for (auto _ : state) {
        QByteArray text = vlt::serializeModFileUtf8(f.document);
        benchmark::DoNotOptimize(text.data());
        state.PauseTiming();
        text.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.fileBytes));
}

// Besides the median, the fastest repetition: on a shared machine it shows
// the code's own cost with the least of its neighbours' load.
double fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(splitLines)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(readMod)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(writeMod)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// Keeps each benchmark's throughput for the summary: the median of its
// repetitions when it was repeated.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto bytes = run.counters.find("bytes_per_second");
            if (bytes == run.counters.end())
                continue;
            const double speed = bytes->second.value / 1e6;
            const std::string& name = run.run_name.function_name;
            // With repetitions the median speaks for the benchmark; otherwise its one run does.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medianSpeeds[name] = speed;
            // The "min" statistic takes the least of every figure, the speed included,
            // so the fastest repetition's speed comes from its time.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                fastestSeconds[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            else if (run.run_type == Run::RT_Iteration)
                singleSpeeds[name] = speed;
        }
    }

    std::map<std::string, double> megabytesPerSecond() const
    {
        std::map<std::string, double> speeds = singleSpeeds;
        for (const auto& [name, speed] : medianSpeeds)
            speeds[name] = speed;
        return speeds;
    }

    // Seconds of the fastest repetition of each benchmark that was repeated.
    std::map<std::string, double> fastestSeconds;

private:
    std::map<std::string, double> medianSpeeds;
    std::map<std::string, double> singleSpeeds;
};

// Heap bytes in use, from the arena and from blocks mapped on their own.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap bytes that the read document keeps, per byte of the file.
double documentMemoryRatio()
{
    const Fixture& f = fixture();
    const std::size_t before = heapInUse();
    std::optional<vlt::ModDocument> document;
    document = vlt::parseModFile(vlt::Utf8Text{{f.text}});
    const std::size_t after = heapInUse();
    std::printf("\nread document: %zu packages, %lld research rows, %.1f MB heap for a %.1f MB file\n",
                static_cast<std::size_t>(document->packages.size()),
                static_cast<long long>(document->researchOrEmpty().size()), (after - before) / 1e6, f.fileBytes / 1e6);
    return static_cast<double>(after - before) / f.fileBytes;
}

// A file of exactly `size` bytes: `head`, then `fill` over and over, cut to length.
QByteArray fileOfSize(const QByteArray& head, const QByteArray& fill, qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size);
    bytes.append(head);
    while (bytes.size() < size)
        bytes.append(fill);
    bytes.truncate(size);
    return bytes;
}

const QByteArray HEADER = "[Author: Ann][Name: Limit Chips][Mod Version: 1.0][Supported Version: 0.2.12]"
                          "[Tool Version: 1.0.0]\n--Generated by Voltaria Mod Tool by Zedrin--\n";
const QByteArray ORDINARY_ROW = "40 pin DIP|2500|10|4.75|3|3|3|1|100000|0|DIP40;\n";

// A row of about a thousandth of a millionth of the limit, so that a million of them fill it.
QByteArray longRow(qsizetype size)
{
    const qsizetype length = size / 1'000'000 + 1;
    QByteArray row = QByteArray(length - ORDINARY_ROW.size(), 'N') + ORDINARY_ROW;
    return row;
}

struct LimitCase {
    const char* name;
    QByteArray (*make)(qsizetype size);
};

const LimitCase LIMIT_CASES[] = {
    {"ordinary rows", [](qsizetype size) { return fileOfSize(HEADER + "Packages{\n", ORDINARY_ROW, size); }},
    {"blank rows in the block", [](qsizetype size) { return fileOfSize(HEADER + "Packages{\n", "\n", size); }},
    {"blank lines after \"}\"",
     [](qsizetype size) { return fileOfSize(HEADER + "Packages{\n" + ORDINARY_ROW.chopped(1) + "}\n", "\n", size); }},
    {"blank lines, 3rd line wrong", [](qsizetype size) { return fileOfSize(HEADER + "Packages {\n", "\n", size); }},
    {"a million long rows",
     [](qsizetype size) {
         QByteArray bytes = fileOfSize(HEADER + "Packages{\n", longRow(size), size);
         // Closed, so that the file is a mod of a million packages that loads.
         const qsizetype lastFeed = bytes.lastIndexOf('\n', bytes.size() - 2);
         bytes.truncate(lastFeed);
         bytes.append('}');
         return bytes;
     }},
};

using vlt::bench::statusBytes;

struct LimitFigures {
    double seconds = 0;
    double peakBytes = 0;  // the most this read held at once, over what the process held before
    char outcome[96] = {};
};

// Reads `path` as the home screen does, in a child of its own so that its peak is its own.
LimitFigures readInChild(const QString& path)
{
    int channel[2];
    LimitFigures figures;
    if (pipe(channel) != 0)
        return figures;
    const pid_t child = fork();
    if (child == 0) {
        ::close(channel[0]);
        const qint64 before = statusBytes("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const auto start = std::chrono::steady_clock::now();
        LimitFigures result;
        std::variant<vlt::ModDocument, vlt::LoadFailed> read = vlt::LoadFailed{};
        auto text = vlt::readTextFile(path);
        if (const auto* failure = std::get_if<vlt::HostFailure>(&text))
            read = vlt::LoadFailed{failure->message};
        else
            read = vlt::readModText(std::get<vlt::Utf8Text>(std::move(text)));
        if (const auto* refused = std::get_if<vlt::LoadFailed>(&read))
            std::snprintf(result.outcome, sizeof result.outcome, "%s", qUtf8Printable(refused->message));
        else
            std::snprintf(result.outcome, sizeof result.outcome, "%lld packages",
                          static_cast<long long>(std::get<vlt::ModDocument>(read).packages.size()));
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.peakBytes = static_cast<double>(statusBytes("VmHWM") - before);
        std::ignore = ::write(channel[1], &result, sizeof result);
        _exit(0);
    }
    ::close(channel[1]);
    std::ignore = ::read(channel[0], &figures, sizeof figures);
    ::close(channel[0]);
    waitpid(child, nullptr, 0);
    return figures;
}

// Files of exactly the size the host still reads, and of half that size, each read once from
// disk to a document: time, the time's growth with the size, and peak memory at the limit.
void reportFilesAtTheLimit()
{
    const qsizetype size = vlt::MAX_TEXT_FILE_BYTES;
    QTemporaryDir folder;
    std::printf("\nfiles of %lld MiB (and half that), read from disk to a document; peak: the most held at once\n",
                static_cast<long long>(size >> 20));
    std::printf("%-28s %9s %12s %11s %10s %12s  %s\n", "file", "seconds", "of ordinary", "size x2 ->", "peak MiB",
                "peak / file", "outcome");
    double ordinarySeconds = 0;
    for (const LimitCase& limitCase : LIMIT_CASES) {
        LimitFigures figures[2];
        for (int half = 1; half >= 0; --half) {
            const QString path = folder.filePath(QStringLiteral("limit.vltmod"));
            const QByteArray bytes = limitCase.make(size >> half);
            {
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    return;
            }
            figures[half] = readInChild(path);
            QFile::remove(path);
        }
        const LimitFigures& full = figures[0];
        if (ordinarySeconds == 0)
            ordinarySeconds = full.seconds;
        std::printf("%-28s %9.3f %11.2fx %10.2fx %10.0f %11.2fx  %s\n", limitCase.name, full.seconds,
                    full.seconds / ordinarySeconds, full.seconds / figures[1].seconds, full.peakBytes / (1 << 20),
                    full.peakBytes / static_cast<double>(size), full.outcome);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    fixture();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto speeds = reporter.megabytesPerSecond();
    const auto floor = speeds.find("splitLines");
    if (floor != speeds.end()) {
        std::printf("\n%-12s %10s %14s\n", "", "MB/s", "of the floor");
        for (const auto& [name, speed] : speeds)
            std::printf("%-12s %10.1f %13.1f%%\n", name.c_str(), speed, 100 * speed / floor->second);
    }
    const auto& fastest = reporter.fastestSeconds;
    const auto fastestFloor = fastest.find("splitLines");
    if (fastestFloor != fastest.end()) {
        std::printf("\n%-12s %10s %14s   (fastest repetitions)\n", "", "ms", "of the floor");
        for (const auto& [name, seconds] : fastest)
            std::printf("%-12s %10.2f %13.1f%%\n", name.c_str(), 1e3 * seconds, 100 * fastestFloor->second / seconds);
    }
    const auto reading = speeds.find("readMod");
    if (reading != speeds.end()) {
        const vlt::ModDocument& document = fixture().document;
        const double rows = static_cast<double>(document.packages.size() + document.researchOrEmpty().size());
        const double secondsPerRead = fixture().fileBytes / (reading->second * 1e6);
        std::printf("reading: %.0f ns per row\n", 1e9 * secondsPerRead / rows);
    }
    std::printf("memory of the read document: %.2f x the file's size\n", documentMemoryRatio());
    reportFilesAtTheLimit();
    return 0;
}
