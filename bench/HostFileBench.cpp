// Reading and saving a large mod file through the host, against the floor of moving the same
// bytes with plain system calls. Prints throughput in MB/s and each one's ratio to its floor;
// two file sizes show whether the cost grows linearly with the file.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "AtomicFileWriter.h"
#include "MedianTimeReporter.h"
#include "OldContentCopies.h"
#include "TextFileReader.h"

namespace {

// Mod-like text with some multi-byte characters, so that the UTF-8 check has work to do.
QByteArray modText(qsizetype size)
{
    const QByteArray row = "16 pin DIP\xc3\xa9|2500|12|1.5|3|90|10|1|4000000|1|DIP14\n";
    QByteArray text;
    text.reserve(size + row.size());
    while (text.size() < size)
        text.append(row);
    text.truncate(size);
    return text;
}

struct Fixture {
    QTemporaryDir folder;
    QString path(qsizetype size) const { return folder.filePath(QStringLiteral("mod%1.vltmod").arg(size)); }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

QString prepared(qsizetype size)
{
    const QString path = fixture().path(size);
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(modText(size));
    }
    return path;
}

void plainRead(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(prepared(state.range(0)));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        QByteArray bytes;
        char chunk[64 * 1024];
        for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, n);
        ::close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void hostRead(benchmark::State& state)
{
    const QString path = prepared(state.range(0));
    for (auto _ : state) {
        auto text = vlt::readTextFile(path);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Truncate and write in place, no flush: fast, and what a failed save would ruin.
void plainWrite(benchmark::State& state)
{
    const QByteArray bytes = modText(state.range(0));
    const QByteArray path = QFile::encodeName(fixture().path(-state.range(0)));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void hostWrite(benchmark::State& state)
{
    const QByteArray bytes = modText(state.range(0));
    const QString path = fixture().path(-state.range(0));
    const vlt::OldContentCopies keeper(fixture().folder.filePath(QStringLiteral("data")));
    for (auto _ : state) {
        auto done = vlt::writeFileSafely(path, bytes, keeper);
        benchmark::DoNotOptimize(done);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

constexpr int64_t SMALL = 4 << 20;
constexpr int64_t LARGE = 32 << 20;

BENCHMARK(plainRead)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);
BENCHMARK(hostRead)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);
BENCHMARK(plainWrite)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);
BENCHMARK(hostWrite)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);

// Each host measurement against its floor at the same size, and the growth from the small
// size to the large against the floor's growth. With repetitions, the medians are compared.
class RatioReporter : public vlt::bench::MedianTimeReporter {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* kind : {"Read", "Write"}) {
            if (time("host", kind, SMALL) <= 0 || time("plain", kind, SMALL) <= 0)
                continue;  // filtered out of this run
            for (int64_t size : {SMALL, LARGE}) {
                const double host = time("host", kind, size);
                const double floor = time("plain", kind, size);
                std::printf("host%s %2lld MiB: %.2fx its floor\n", kind, static_cast<long long>(size >> 20),
                            floor > 0 ? host / floor : 0.0);
            }
            // Linear cost grows as the floor does; caches and page faults keep either from exactly 8x.
            const double hostGrowth = time("host", kind, LARGE) / time("host", kind, SMALL);
            const double floorGrowth = time("plain", kind, LARGE) / time("plain", kind, SMALL);
            std::printf("host%s growth from 4 to 32 MiB against the floor's: %.2fx\n", kind, hostGrowth / floorGrowth);
        }
    }

private:
    double time(const char* side, const char* kind, int64_t size) const
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s%s/%lld", side, kind, static_cast<long long>(size));
        return timeOf(name);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
