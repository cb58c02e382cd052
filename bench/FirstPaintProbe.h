#pragma once

// Shared by the two start-up programs: waits for a window's first paint, then prints how long
// the process took to get there (from the moment the measuring program started it, given in
// VLT_SPAWN_NS on the monotonic clock), the CPU time and the memory it used, and ends at once.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

#include "MonotonicClock.h"

namespace vlt::bench {

// Resident memory now, in KiB.
inline long residentKib()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One line: wall µs, CPU µs, peak resident KiB, resident KiB.
[[noreturn]] inline void reportAndEnd()
{
    const long long now = monotonicNanoseconds();
    const char* spawned = std::getenv("VLT_SPAWN_NS");
    const long long wallUs = spawned ? (now - std::atoll(spawned)) / 1000 : -1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpuUs =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("%lld %lld %ld %ld\n", wallUs, cpuUs, usage.ru_maxrss, residentKib());
    std::fflush(stdout);
    std::_Exit(0);
}

// Ends the process once `window` has painted for the first time and the event loop has
// handed the picture on.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { reportAndEnd(); });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

}  // namespace vlt::bench
