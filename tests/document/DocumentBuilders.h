#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "ModDocument.h"
#include "RecordDefaults.h"

namespace vlt::test {

using namespace Qt::Literals::StringLiterals;

// A new package with its name and whether it needs research; its other fields keep the defaults.
inline PackageRecord package(const QString& name, double res = 1)
{
    PackageRecord p = newPackage();
    p.name = name;
    p.res = res;
    return p;
}

// A new research entry on the DIP column with its name and cost.
inline ResearchRecord research(const QString& name, double cost = 5000)
{
    ResearchRecord r = newResearchEntry(u"DIP"_s, name);
    r.cost = cost;
    return r;
}

// A mod by Ann named "Chips" holding these packages and, unless nullopt, this research list.
inline ModDocument mod(QList<PackageRecord> packages, std::optional<QList<ResearchRecord>> entries)
{
    ModDocument document;
    document.meta = {u"Ann"_s, u"Chips"_s, u"1.0"_s, u"0.2.12"_s, u"1.0.0"_s};
    document.packages = std::move(packages);
    document.research = std::move(entries);
    return document;
}

}  // namespace vlt::test
