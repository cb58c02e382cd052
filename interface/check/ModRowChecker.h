#pragma once

#include <QByteArrayView>
#include <QList>
#include <algorithm>
#include <array>

#include "ModMeta.h"
#include "ModProblem.h"
#include "PackageRecord.h"
#include "ResearchOverlaps.h"
#include "ResearchRecord.h"
#include "Utf8NameTable.h"

namespace vlt {

// The rules of the check, fed a mod's rows one at a time in two passes: first the research
// entries alone (`learnResearch`), so that a package can be told it has none; then the header,
// the packages and the research entries in file order, each problem handed on as it is found.
// It keeps a few facts per row (names as views of their UTF-8, which must outlive it, the
// first line of each name, where each entry's box stands), never the rows themselves.
class ModRowChecker {
public:
    explicit ModRowChecker(const ProblemSink& sink) : sink_(sink) {}

    // First pass: every research entry, in file order, `rows` of them.
    void researchToLearn(qsizetype rows);
    void learnResearch(const ResearchRecord& entry, QByteArrayView name);

    // Second pass. `name` is the UTF-8 of the row's name; a package's record holds it as text too.
    void header(const ModMeta& meta);
    void packagesOpen(qsizetype rows);
    void package(const PackageRecord& package, QByteArrayView name, qsizetype line);
    // Every package has been seen: the research entries follow.
    void researchOpen();
    void research(const ResearchRecord& entry, QByteArrayView name, qsizetype line);

private:
    // An entry's name.
    struct EntryName {
        const char* data;
        quint32 size;
    };
    // Where an entry's box would stand.
    struct EntryPlace {
        double row, column;
    };
    // What the first box of an entry overlaps: the first few others, base boxes as
    // -(index + 1) and the mod's as their entry, and how many in all.
    struct EntryOverlaps {
        std::array<qint32, OVERLAP_NAMES_SHOWN> first{};
        qint32 count = 0;  // no more than the rows of a file

        qint32 shown() const { return std::min(count, qint32(first.size())); }
    };

    void error(qsizetype line, const QString& message);
    void warning(qsizetype line, const QString& message);
    void findOverlaps();
    QString overlapMessage(QByteArrayView name, const EntryOverlaps& overlaps) const;

    const ProblemSink& sink_;
    // First pass: the first entry of each name, each entry's name and place.
    Utf8NameTable firstEntryOf_;
    QList<EntryName> entryNames_;
    QList<EntryPlace> entryPlaces_;
    // Second pass: the first line of each package name, and the boxes of the mod in drawing
    // order (as the entry each shows) until their overlaps are found.
    Utf8NameTable firstLineOf_;
    QList<qint32> boxEntries_;
    QList<qint32> firstBoxOf_;         // per entry, its first box, or -1
    QList<EntryOverlaps> overlapsOf_;  // per entry, when any box overlaps others
    qsizetype nextEntry_ = 0;
};

}  // namespace vlt
