#pragma once

#include <QList>
#include <QStringView>
#include <vector>

#include "PackageRecord.h"

namespace vlt {

// A row of the package table: a copy of the package it shows and that package's position in
// the document, so that an action on the row reaches the very package shown.
struct PackageRow {
    PackageRecord package;
    qsizetype position = 0;

    friend bool operator==(const PackageRow&, const PackageRow&) = default;
};

// The rows of `packages` in their own order.
QList<PackageRow> rowsInDocumentOrder(const QList<PackageRecord>& packages);

// Puts `rows` in the order of the column `key` (see sortPackages): equal values keep their
// order. Does nothing for "default" or an unknown key. Returns the order given: for each row
// now, where it stood before (empty when nothing was done).
std::vector<qsizetype> sortPackageRows(QList<PackageRow>& rows, QStringView key, bool descending);

}  // namespace vlt
