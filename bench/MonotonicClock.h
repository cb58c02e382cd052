#pragma once

#include <time.h>

namespace vlt::bench {

// Now on the monotonic clock, in nanoseconds: comparable between processes of one machine.
inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace vlt::bench
