#include "ModCheck.h"

#include "ModFileText.h"
#include "ModRowChecker.h"

namespace vlt {

namespace {

// The reader makes one record of every line of a block, so the rows' lines follow from the
// document: the header, the marker and "Packages{" come first, then one line per package,
// then "Research{" and one line per research entry.
qsizetype packageLine(qsizetype index)
{
    return 4 + index;
}

qsizetype researchLine(const ModDocument& document, qsizetype index)
{
    return 5 + document.packages.size() + index;
}

QList<QByteArray> utf8Names(const auto& records)
{
    QList<QByteArray> names;
    names.reserve(records.size());
    for (const auto& record : records)
        names.append(record.name.toUtf8());
    return names;
}

// The first pass over a file: its research entries alone; the packages are only gone past.
class ResearchLearning : public ModRowVisitor {
public:
    explicit ResearchLearning(ModRowChecker& checker) : checker_(checker) {}

    void header(ModMeta&&) override {}
    bool readsPackages() const override { return false; }
    void package(PackageRecord&, QByteArrayView, qsizetype) override {}
    // The checker reads an entry's name from its UTF-8.
    void researchOpen(qsizetype rows) override { checker_.researchToLearn(rows); }
    QString researchName(QByteArrayView) override { return {}; }
    void research(ResearchRecord& entry, QByteArrayView name, qsizetype) override
    {
        checker_.learnResearch(entry, name);
    }

private:
    ModRowChecker& checker_;
};

// The second pass: every row, in file order.
class RowChecking : public ModRowVisitor {
public:
    explicit RowChecking(ModRowChecker& checker) : checker_(checker) {}

    void header(ModMeta&& meta) override { checker_.header(meta); }
    void packagesOpen(qsizetype rows) override { checker_.packagesOpen(rows); }
    void package(PackageRecord& package, QByteArrayView name, qsizetype line) override
    {
        checker_.package(package, name, line);
    }
    void researchOpen(qsizetype) override { checker_.researchOpen(); }
    QString researchName(QByteArrayView) override { return {}; }
    void research(ResearchRecord& entry, QByteArrayView name, qsizetype line) override
    {
        checker_.research(entry, name, line);
    }

private:
    ModRowChecker& checker_;
};

}  // namespace

void checkModDocument(const ModDocument& document, const ProblemSink& sink)
{
    // The names as a file would hold them.
    const QList<QByteArray> packageNames = utf8Names(document.packages);
    const QList<ResearchRecord>& research = document.researchOrEmpty();
    const QList<QByteArray> researchNames = utf8Names(research);

    ModRowChecker checker(sink);
    checker.researchToLearn(research.size());
    for (qsizetype i = 0; i < research.size(); ++i)
        checker.learnResearch(research[i], researchNames[i]);
    checker.header(document.meta);
    checker.packagesOpen(document.packages.size());
    for (qsizetype i = 0; i < document.packages.size(); ++i)
        checker.package(document.packages[i], packageNames[i], packageLine(i));
    if (!document.research)
        return;
    checker.researchOpen();
    for (qsizetype i = 0; i < research.size(); ++i)
        checker.research(research[i], researchNames[i], researchLine(document, i));
}

QList<ModProblem> checkModDocument(const ModDocument& document)
{
    QList<ModProblem> problems;
    checkModDocument(document, [&problems](const ModProblem& problem) { problems.append(problem); });
    return problems;
}

void checkModText(Utf8Text text, const ProblemSink& sink)
{
    // Held whole until the end: the checker keeps views of the names in it.
    const Utf8Text held = std::move(text);
    ModRowChecker checker(sink);
    ResearchLearning learning(checker);
    if (const std::optional<LoadFailed> refusal = visitModText(held, learning)) {
        sink({1, ProblemSeverity::Error, refusal->message});
        return;
    }
    RowChecking checking(checker);
    visitModText(held, checking);
}

}  // namespace vlt
