#pragma once

#include <QString>

namespace vlt {

// One CPU package, fields in the order a package row stores them.
// Numbers are doubles; a record read from a file may hold any value, NaN included.
struct PackageRecord {
    QString name;
    double cost = 0;
    double time = 0;
    double unit = 0;
    double perf = 0;
    double stab = 0;
    double build = 0;
    double res = 1;  // 1 or more: researched from the start; below 1: has a research entry
    double maxClock = 200;
    QString maxCore;
    QString img;

    bool needsResearch() const { return res < 1; }

    friend bool operator==(const PackageRecord&, const PackageRecord&) = default;
};

}  // namespace vlt
