#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "ModDocument.h"
#include "RecordDefaults.h"

namespace vlt::bench {

// A mod of `packages` packages with varied numbers and images, every other one researched: the
// one the benchmarks of the editor and of the recovery copy hold.
inline ModDocument bigMod(int64_t packages)
{
    using namespace Qt::Literals::StringLiterals;
    ModDocument document;
    document.meta = {u"Ann"_s, u"Many Chips"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    document.research = QList<ResearchRecord>{};
    const QString images[] = {u"DIP14"_s, u"DIP40"_s, u"PLCC64"_s, u"PGAGold"_s, u"LGA"_s};
    for (int64_t i = 0; i < packages; ++i) {
        PackageRecord p = newPackage();
        p.name = u"%1 pin C%2"_s.arg(2 + i % 9998).arg(i / 9998);
        p.cost = double((i * 7919) % 100000) + 0.5;
        p.time = double(i % 97);
        p.unit = double(i % 1000) / 7.0;
        p.perf = double((i * 31) % 5000);
        p.img = images[i % 5];
        if (i % 2 == 0) {
            p.res = 0;
            document.research->append(newResearchEntry(u"DIP"_s, p.name));
        }
        document.packages.append(p);
    }
    return document;
}

}  // namespace vlt::bench
