#pragma once

#include <QByteArrayView>
#include <QString>

#include "ModMeta.h"
#include "PackageRecord.h"
#include "ResearchRecord.h"
#include "Utf8Text.h"

namespace vlt {

// What the reader of a mod file hands on as it reads, in file order: the header, then each row of
// the packages block, then, when the file has one, each row of the research block. A row comes
// as its record, the UTF-8 of its name as the file holds it (the reader's default name, which
// lasts as long as the program, when the row has none) and its line, counted from 1. The record is the visitor's to keep or move from:
// the reader fills every field anew for the next row. A text the reader refuses is refused
// before anything is handed on.
class ModRowVisitor {
public:
    virtual ~ModRowVisitor() = default;

    virtual void header(ModMeta&& meta) = 0;

    // Whether the packages' rows are read at all; when not, the reader only goes past them.
    virtual bool readsPackages() const { return true; }
    // The packages block opens with `rows` rows (its closing line is a row).
    virtual void packagesOpen(qsizetype rows) { static_cast<void>(rows); }
    // The text a package record keeps as its name.
    virtual QString packageName(QByteArrayView utf8) { return decodeUtf8(utf8); }
    virtual void package(PackageRecord& package, QByteArrayView name, qsizetype line) = 0;

    // The research block opens with `rows` rows, every package having been handed on.
    virtual void researchOpen(qsizetype rows) { static_cast<void>(rows); }
    // The text a research record keeps as its name.
    virtual QString researchName(QByteArrayView utf8) { return decodeUtf8(utf8); }
    virtual void research(ResearchRecord& entry, QByteArrayView name, qsizetype line) = 0;
};

}  // namespace vlt
