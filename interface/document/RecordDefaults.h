#pragma once

#include <QString>

#include "ModDocument.h"

namespace vlt {

// What the file reader puts into fields a row leaves out.
PackageRecord readerPackageDefaults();
ResearchRecord readerResearchDefaults();

// The package the editor adds from the table's add row.
PackageRecord newPackage();

// The research entry the package form creates when the user asks for research
// on a package that has none. The editor gives it the package's full name on commit.
ResearchRecord newResearchEntry(const QString& packageType, const QString& packageName);

// A freshly created mod: no packages and an empty (not missing) research list.
ModDocument newModDocument(const QString& name, const QString& author, const QString& version,
                           const QString& toolVersion);

}  // namespace vlt
