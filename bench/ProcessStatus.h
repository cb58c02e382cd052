#pragma once

#include <QtGlobal>
#include <fstream>
#include <string>

namespace vlt::bench {

// A figure of this process from /proc/self/status ("VmRSS", "VmHWM"), in bytes, or -1.
inline qint64 statusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size())) * 1024;
    }
    return -1;
}

}  // namespace vlt::bench
