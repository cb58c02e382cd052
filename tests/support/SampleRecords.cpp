/*
 * Builds package and research records for tests by copying a base record and overwriting just the
 * listed fields from small number structs. cpuResearch fixes the tab to CPU and fills in the name
 * and category before handing off to researchWith. Names and placement therefore come from
 * separate arguments, and every other field keeps its default.
 */
#include "SampleRecords.h"

namespace vlt::test {

PackageRecord packageWith(PackageRecord base, const QString& name, const QString& img, const PackageNumbers& numbers)
{
    base.name = name;
    base.img = img;
    base.cost = numbers.cost;
    base.time = numbers.time;
    base.unit = numbers.unit;
    base.perf = numbers.perf;
    base.stab = numbers.stab;
    base.build = numbers.build;
    base.res = numbers.res;
    return base;
}

PackageRecord namedPackage(const QString& name, double res, const QString& img)
{
    PackageRecord record;
    record.name = name;
    record.res = res;
    record.img = img;
    return record;
}

ResearchRecord researchWith(ResearchRecord base, const ResearchNumbers& numbers, double x, double y)
{
    base.cost = numbers.cost;
    base.resPoints = numbers.resPoints;
    base.xp = numbers.xp;
    base.year = numbers.year;
    base.x = x;
    base.y = y;
    return base;
}

ResearchRecord cpuResearch(const QString& name, const QString& category, const ResearchNumbers& numbers, double x,
                           double y)
{
    ResearchRecord base;
    base.name = name;
    base.tab = QStringLiteral("CPU");
    base.category = category;
    // The base is moved in, because researchWith takes its record by value and returns the changed
    // copy.
    return researchWith(std::move(base), numbers, x, y);
}

}  // namespace vlt::test
