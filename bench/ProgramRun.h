#pragma once

// One run of a program a benchmark measures from outside: started with posix_spawn, what it
// writes on one of its streams read to the end, then waited for.

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "MonotonicClock.h"

namespace vlt::bench {

struct ProgramRun {
    std::string said;       // all it wrote on the stream listened to
    int status = -1;        // as waitpid tells it; -1 when it could not be started
    rusage usage{};         // the processor time it took
    long long started = 0;  // monotonic nanoseconds, just before it was started
    long long gone = 0;     // just after it was waited for

    bool exited() const { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    double processorSeconds() const
    {
        const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
};

// Runs `argv[0]` with `argv` and `environment` (both ending in a null pointer) and listens to
// its stream `heard` (standard output or error); the other goes to /dev/null, so that a
// program's chatter never buries the figures: run it alone to see why it fails.
inline ProgramRun runProgram(char* const* argv, char* const* environment, int heard = STDOUT_FILENO)
{
    ProgramRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;
    const int other = heard == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], heard);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, other, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    run.started = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environment);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    char buffer[256];
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.said.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    if (wait4(child, &run.status, 0, &run.usage) != child)
        run.status = -1;
    run.gone = monotonicNanoseconds();
    return run;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace vlt::bench
