// The recovery copy of a big mod, as the folder's worker makes it after a change: the time from
// the snapshot handed over to the copy on disk, at 20 000 and 200 000 packages, against a save of
// the same mod from the same snapshot (the host's writeFileSafely), in the same run; and the heap
// the copy takes while it is written, against the size of its text. Also the copy's parts alone:
// making the text, its checksum, and putting that many bytes on disk with a flush. Prints the
// copy's ratio to the save, its growth from 20 000 to 200 000 packages, and its heap against the
// text.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "BigMod.h"
#include "FolderRecovery.h"
#include "MedianTimeReporter.h"
#include "ModFileSnapshot.h"
#include "ModFileWriter.h"
#include "OldContentCopies.h"
#include "RecordDefaults.h"
#include "RecoveryCopyFile.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int64_t SMALL = 20'000;
constexpr int64_t LARGE = 200'000;

// Half the packages need research, each with its entry, as in a big mod made by hand.
using vlt::bench::bigMod;

const vlt::ModDocument& mod(int64_t packages)
{
    static std::map<int64_t, vlt::ModDocument> made;
    auto found = made.find(packages);
    if (found == made.end())
        found = made.emplace(packages, bigMod(packages)).first;
    return found->second;
}

qsizetype textSize(int64_t packages)
{
    static std::map<int64_t, qsizetype> sizes;
    auto found = sizes.find(packages);
    if (found == sizes.end())
        found = sizes.emplace(packages, vlt::serializeModFileUtf8(mod(packages)).size()).first;
    return found->second;
}

// The heap in use, small blocks and mapped ones alike, on every thread.
double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

std::map<std::string, double> gHeapOverText;
// The processor time of every thread of the program, in ms: on a busy machine the time on the
// clock tells more of the other programs than of this one.
std::map<std::string, double> gCpuMs;

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void copy(benchmark::State& state)
{
    const int64_t packages = state.range(0);
    const vlt::ModDocument& document = mod(packages);
    QTemporaryDir data;
    vlt::FolderRecovery recovery(data.path(),
                                 [](const QString& line) { std::fprintf(stderr, "%s\n", qUtf8Printable(line)); });
    recovery.waitUntilIdle();
    std::atomic<double> peak = 0;
    double before = 0;
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        before = heapBytes();
        peak = before;
        // The keeper's snapshot, watched between its pieces for the heap the writing takes.
        const vlt::ByteSource text = vlt::modFileSnapshot(document);
        vlt::ByteSource watched([text, &peak](const vlt::ByteSource::Sink& sink) {
            return text.writeTo([&](QByteArrayView piece) {
                peak = std::max(peak.load(), heapBytes());
                return sink(piece);
            });
        });
        QElapsedTimer clock;
        clock.start();
        recovery.keepCopy({std::move(watched), u"Many Chips"_s, QDateTime::currentDateTimeUtc(), std::nullopt});
        if (!recovery.waitUntilIdle(std::chrono::seconds(60)))
            state.SkipWithError("the copy was not written");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        peak = std::max(peak.load(), heapBytes());
    }
    gCpuMs["copy/" + std::to_string(packages)] = (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    gHeapOverText[std::to_string(packages)] = (peak - before) / static_cast<double>(textSize(packages));
    state.counters["heap/text"] = (peak - before) / static_cast<double>(textSize(packages));
    state.SetBytesProcessed(state.iterations() * textSize(packages));
    recovery.endSession();
}

void save(benchmark::State& state)
{
    const vlt::ModDocument& document = mod(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"many.vltmod"_s);
    const vlt::OldContentCopies keeper(folder.filePath(u"data"_s));
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto done = vlt::writeFileSafely(path, vlt::modFileSnapshot(document), keeper);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (!std::holds_alternative<vlt::HostDone>(done))
            state.SkipWithError("the save failed");
    }
    gCpuMs["save/" + std::to_string(state.range(0))] =
        (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * textSize(state.range(0)));
}

// The copy's parts alone.
void makeText(benchmark::State& state)
{
    const vlt::ModDocument& document = mod(state.range(0));
    for (auto _ : state) {
        vlt::writeModFileUtf8(document, [](QByteArrayView piece) {
            benchmark::DoNotOptimize(piece.data());
            return true;
        });
    }
    state.SetBytesProcessed(state.iterations() * textSize(state.range(0)));
}

void checksum(benchmark::State& state)
{
    const QByteArray text = vlt::serializeModFileUtf8(mod(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QCryptographicHash::hash(text, vlt::RECOVERY_COPY_DIGEST));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void flushToDisk(benchmark::State& state)
{
    const QByteArray text = vlt::serializeModFileUtf8(mod(state.range(0)));
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(u"bytes"_s));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        benchmark::DoNotOptimize(::write(fd, text.constData(), size_t(text.size())));
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

BENCHMARK(copy)->Arg(SMALL)->Arg(LARGE)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(save)->Arg(SMALL)->Arg(LARGE)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(makeText)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);
BENCHMARK(checksum)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);
BENCHMARK(flushToDisk)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);

class RatioReporter : public vlt::bench::MedianTimeReporter {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const int64_t packages : {SMALL, LARGE}) {
            const double copied = time("copy", packages);
            const double saved = time("save", packages);
            if (copied > 0 && saved > 0)
                std::printf("copy of %lld packages: %.0f ms, %.2fx the save of the same mod\n",
                            static_cast<long long>(packages), copied, copied / saved);
            const double copyCpu = gCpuMs["copy/" + std::to_string(packages)];
            const double saveCpu = gCpuMs["save/" + std::to_string(packages)];
            if (copyCpu > 0 && saveCpu > 0)
                std::printf("copy of %lld packages: %.0f ms of processor time, %.2fx the save's\n",
                            static_cast<long long>(packages), copyCpu, copyCpu / saveCpu);
            const auto heap = gHeapOverText.find(std::to_string(packages));
            if (heap != gHeapOverText.end())
                std::printf("copy of %lld packages: heap while written %.3fx its text of %.1f MiB\n",
                            static_cast<long long>(packages), heap->second,
                            static_cast<double>(textSize(packages)) / (1 << 20));
        }
        if (time("copy", SMALL) > 0 && time("copy", LARGE) > 0 && time("save", SMALL) > 0)
            std::printf("copy's growth from 20 000 to 200 000 packages against the save's: %.2fx\n",
                        (time("copy", LARGE) / time("copy", SMALL)) / (time("save", LARGE) / time("save", SMALL)));
    }

private:
    double time(const char* name, int64_t packages) const
    {
        return timeOf(std::string(name) + '/' + std::to_string(packages) + "/manual_time");
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);  // the recovery worker's thread runs an event loop
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
