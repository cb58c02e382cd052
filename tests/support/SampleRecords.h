#pragma once

#include <QString>

#include "PackageRecord.h"
#include "ResearchRecord.h"

namespace vlt::test {

// The numbers of a package row in the table's column order.
struct PackageNumbers {
    double cost = 0;
    double time = 0;
    double unit = 0;
    double perf = 0;
    double stab = 0;
    double build = 0;
    double res = 1;
};

// The numbers of a research entry besides its place on the tree.
struct ResearchNumbers {
    double cost = 0;
    double resPoints = 0;
    double xp = 0;
    double year = 0;
};

// The base package with the given name, picture and row numbers; its other fields stay.
PackageRecord packageWith(PackageRecord base, const QString& name, const QString& img, const PackageNumbers& numbers);

// A package that only names itself, says whether it needs research and picks its picture.
PackageRecord namedPackage(const QString& name, double res, const QString& img);

// The base entry with the given numbers, placed at (x, y); its names and other fields stay.
ResearchRecord researchWith(ResearchRecord base, const ResearchNumbers& numbers, double x, double y);

// An entry on the CPU tab in the given category, with the given numbers, placed at (x, y).
ResearchRecord cpuResearch(const QString& name, const QString& category, const ResearchNumbers& numbers, double x,
                           double y);

}  // namespace vlt::test
