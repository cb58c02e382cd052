// Start-up: the real program against a bare main window of the same size, each run from
// its start to its first paint, taking turns so that both meet the same machine load.
// Prints the medians and their ratios, and the median of the ratios of the pairs of runs:
// wall time, CPU time and peak memory.
//
//   startup_bench [runs]     (default 15; the platform is the caller's QT_QPA_PLATFORM;
//                             options meant for the other benchmarks are ignored)

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MonotonicClock.h"
#include "ProgramRun.h"

extern char** environ;

namespace {

using vlt::bench::median;

struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMib = 0;
    double residentMib = 0;
};

// Runs `program` once and reads the line it prints at its first paint.
bool runOnce(const char* program, Sample& sample)
{
    const std::string spawnedAt = std::to_string(vlt::bench::monotonicNanoseconds());
    setenv("VLT_SPAWN_NS", spawnedAt.c_str(), 1);
    char* argv[] = {const_cast<char*>(program), nullptr};
    const vlt::bench::ProgramRun run = vlt::bench::runProgram(argv, environ);
    long long wallUs = 0;
    long long cpuUs = 0;
    long peakKib = 0;
    long residentKib = 0;
    if (!run.exited() ||
        std::sscanf(run.said.c_str(), "%lld %lld %ld %ld", &wallUs, &cpuUs, &peakKib, &residentKib) != 4)
        return false;
    sample = {wallUs / 1000.0, cpuUs / 1000.0, peakKib / 1024.0, residentKib / 1024.0};
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 15;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] >= '1' && argv[i][0] <= '9')
            runs = std::atoi(argv[i]);
    }
    const std::array<const char*, 2> programs = {VLT_STARTUP_APP, VLT_STARTUP_BARE};
    std::array<std::array<std::vector<double>, 4>, 2> figures;

    Sample warm;  // warms the disk cache for both; not counted
    runOnce(programs[0], warm);
    runOnce(programs[1], warm);
    for (int run = 0; run < runs; ++run) {
        for (size_t which = 0; which < programs.size(); ++which) {
            // Alternate which goes first, so neither always follows the other.
            const size_t program = run % 2 ? 1 - which : which;
            Sample sample;
            if (!runOnce(programs[program], sample)) {
                std::fprintf(stderr, "%s did not reach its first paint; run it alone to see why\n", programs[program]);
                return 1;
            }
            figures[program][0].push_back(sample.wallMs);
            figures[program][1].push_back(sample.cpuMs);
            figures[program][2].push_back(sample.peakMib);
            figures[program][3].push_back(sample.residentMib);
        }
    }

    const char* const names[] = {"wall ms to first paint", "CPU ms to first paint", "peak memory MiB",
                                 "resident memory MiB"};
    // Each pair of runs meets the same moment of the machine: the median of their ratios
    // drifts less with the machine's load than the ratio of the medians.
    std::printf("%d runs each, medians\n%-24s %10s %10s %10s %12s\n", runs, "", "app", "bare", "app / bare",
                "pair ratios");
    for (size_t figure = 0; figure < 4; ++figure) {
        const double app = median(figures[0][figure]);
        const double bare = median(figures[1][figure]);
        std::vector<double> ratios;
        for (size_t run = 0; run < figures[0][figure].size(); ++run) {
            if (figures[1][figure][run] > 0)
                ratios.push_back(figures[0][figure][run] / figures[1][figure][run]);
        }
        std::printf("%-24s %10.1f %10.1f %9.2fx %11.2fx\n", names[figure], app, bare, bare > 0 ? app / bare : 0.0,
                    median(ratios));
    }
    return 0;
}
