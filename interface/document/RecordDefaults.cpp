/*
 * Builds starting records. The reader's defaults come straight from the field tables, while the
 * editor's new package, research entry and mod use fixed values of their own.
 */
#include "RecordDefaults.h"

#include "ModConstants.h"
#include "RecordFields.h"

namespace vlt {

PackageRecord readerPackageDefaults()
{
    return recordOfDefaults(PACKAGE_FIELDS);
}

ResearchRecord readerResearchDefaults()
{
    return recordOfDefaults(RESEARCH_FIELDS);
}

PackageRecord newPackage()
{
    PackageRecord p;
    p.name = QStringLiteral("14 pin DIP");
    p.cost = 1000;
    p.time = 5;
    p.unit = 10;
    p.perf = 0;
    p.stab = 0;
    p.build = 0;
    // At 1 the package counts as researched from the start, so needsResearch() is false and it
    // needs no research entry.
    p.res = 1;
    // This differs from the reader's missing-field value of 200, so a new package and a short row
    // read from a file disagree here.
    p.maxClock = 5000;
    p.maxCore = QStringLiteral("0");
    p.img = QStringLiteral("DIP14");
    return p;
}

ResearchRecord newResearchEntry(const QString& packageType, const QString& packageName)
{
    ResearchRecord r;
    r.name = packageName;
    r.tab = QStringLiteral("CPU");
    r.category = packageType;
    r.cost = 5000;
    r.resPoints = 100;
    r.xp = 100;
    r.year = 1970;
    r.res = 1;
    r.x = 0;
    r.reqRes = 1;
    r.y = 0;
    return r;
}

ModDocument newModDocument(const QString& name, const QString& author, const QString& version,
                           const QString& toolVersion)
{
    ModDocument doc;
    doc.meta.name = name;
    doc.meta.author = author;
    doc.meta.version = version;
    doc.meta.gameVersion = SUPPORTED_GAME_VERSION.toString();
    doc.meta.toolVersion = toolVersion;
    doc.research = QList<ResearchRecord>{};
    return doc;
}

}  // namespace vlt
