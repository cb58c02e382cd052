#include "ModCheck.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "HashedName.h"
#include "ModConstants.h"
#include "ModFileText.h"
#include "NumberText.h"
#include "PackageName.h"
#include "RecordFields.h"
#include "ResearchCatalogue.h"
#include "ResearchIndex.h"
#include "ResearchTree.h"
#include "TextTrim.h"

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

// A text from the file in double quotes, its control characters written as "\xNN" so that
// nothing in it can steer the terminal it is printed on.
QString quoted(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            out += u'\\';
            out += c;
        } else if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029) {
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    out += u'"';
    return out;
}

// Hands each problem on as it is found. The checks run in file order, each row's in the order
// they are listed, so what is found needs no sorting and is never all held at once.
class Findings {
public:
    explicit Findings(const ProblemSink& sink) : sink_(sink) {}

    void error(qsizetype line, const QString& message) { sink_({line, ProblemSeverity::Error, message}); }
    void warning(qsizetype line, const QString& message) { sink_({line, ProblemSeverity::Warning, message}); }

private:
    const ProblemSink& sink_;
};

struct HeaderField {
    QStringView label;  // as the file writes it
    QString ModMeta::*text;
    int limit;  // 0: none
};

constexpr std::array<HeaderField, 5> HEADER_FIELDS{{
    {u"Author", &ModMeta::author, MAX_AUTHOR_LENGTH},
    {u"Name", &ModMeta::name, MAX_MOD_NAME_LENGTH},
    {u"Mod Version", &ModMeta::version, MAX_MOD_VERSION_LENGTH},
    {u"Supported Version", &ModMeta::gameVersion, 0},
    {u"Tool Version", &ModMeta::toolVersion, 0},
}};

void checkHeader(const ModMeta& meta, Findings& findings)
{
    for (const HeaderField& field : HEADER_FIELDS) {
        const QString& text = meta.*field.text;
        const QString label = quoted(field.label) + QStringLiteral(" in the header");
        const qsizetype length = trimmedView(text).size();
        if (length == 0)
            findings.error(1, label + QStringLiteral(" is empty"));
        if (field.limit > 0 && length > field.limit)
            findings.error(1, label + QStringLiteral(" is longer than %1 characters").arg(field.limit));
        if (text.contains(u'[') || text.contains(u']'))
            findings.error(1, label + QStringLiteral(" holds \"[\" or \"]\""));
    }
    if (meta.gameVersion != SUPPORTED_GAME_VERSION)
        findings.warning(1, QStringLiteral("the mod is made for game version ") + quoted(meta.gameVersion) +
                                QStringLiteral(", this tool supports ") + SUPPORTED_GAME_VERSION.toString());
}

// `what` makes the row's name for a message, only when there is one to make.
template <typename Record, std::size_t N, typename What>
void checkNumbers(const Record& record, const std::array<RecordField<Record>, N>& fields, const What& what,
                  qsizetype line, Findings& findings)
{
    for (const RecordField<Record>& field : fields) {
        if (field.kind == FieldKind::Number && std::isnan(record.*field.number))
            findings.error(line,
                           what() + QStringLiteral(": ") + field.key.toString() + QStringLiteral(" is not a number"));
    }
}

void checkPackages(const ModDocument& document, const ResearchIndex& research, Findings& findings)
{
    QHash<HashedName, qsizetype> firstLineOf;  // 0: not seen yet (no package stands on line 0)
    firstLineOf.reserve(document.packages.size());
    for (qsizetype i = 0; i < document.packages.size(); ++i) {
        const PackageRecord& package = document.packages[i];
        const qsizetype line = packageLine(i);
        // The messages' names are made only for a row that has something to report.
        const auto name = [&package] { return quoted(package.name); };
        const auto named = [&name] { return QStringLiteral("package name ") + name(); };
        const auto what = [&name] { return QStringLiteral("package ") + name(); };
        if (!parsePackageName(package.name))
            findings.error(line, named() + QStringLiteral(" does not follow the package-name rule "
                                                          "(pin count, \" pin \", name)"));
        if (package.name.size() > MAX_COMMITTED_PACKAGE_NAME_LENGTH)
            findings.error(
                line, named() + QStringLiteral(" is longer than %1 characters").arg(MAX_COMMITTED_PACKAGE_NAME_LENGTH));
        if (package.name.contains(u'|') || package.name.contains(u';'))
            findings.error(line, named() + QStringLiteral(" holds \"|\" or \";\""));
        qsizetype& first = firstLineOf[HashedName(package.name)];
        if (first != 0)
            findings.error(line, named() + QStringLiteral(" is already used on line %1").arg(first));
        else
            first = line;
        if (isBaseGameCpuName(package.name))
            findings.error(line, named() + QStringLiteral(" is the name of a base-game CPU research entry"));
        if (package.needsResearch() && !research.firstIndexOf(package.name))
            findings.error(line, what() + QStringLiteral(" needs research (res below 1) but no research entry "
                                                         "bears its name"));
        checkNumbers(package, PACKAGE_FIELDS, what, line, findings);
    }
}

// The mod's boxes that lie over others in the R&D tree, as the preview finds them. The checker
// measures no text: every base box shows a picture or a label narrower than the least box
// width, and a mod's box shows text only when its package has no image and a name that breaks
// the name rule, which is reported on its own.
class Overlaps {
public:
    explicit Overlaps(const ModDocument& document)
        : tree_(buildResearchTree(&document, [](const ResearchTextLabel&) { return qreal(0); })),
          boxOfEntry_(document.researchOrEmpty().size(), -1)
    {
        // An entry that several packages name is told once, by the first of its boxes that overlaps.
        for (qsizetype i = 0; i < tree_.boxes.size(); ++i) {
            const ResearchBox& box = tree_.boxes[i];
            if (box.isMod && box.overlapsOthers() && boxOfEntry_[box.entry] < 0)
                boxOfEntry_[box.entry] = i;
        }
    }

    // What research entry `entry`'s box overlaps, when it overlaps anything.
    std::optional<QString> of(qsizetype entry) const
    {
        const qsizetype index = boxOfEntry_[entry];
        if (index < 0)
            return std::nullopt;
        const ResearchBox& box = tree_.boxes[index];
        QStringList names;
        for (const int other : box.overlaps.first)
            names.append(quoted(tree_.boxes[other].name));
        QString message = QStringLiteral("research entry ") + quoted(box.name) + QStringLiteral(" overlaps ") +
                          names.join(QStringLiteral(", "));
        if (box.overlaps.count > names.size())
            message += QStringLiteral(" and %1 more").arg(box.overlaps.count - names.size());
        return message + QStringLiteral(" in the R&D tree");
    }

private:
    ResearchTree tree_;
    QList<qsizetype> boxOfEntry_;
};

void checkResearch(const ModDocument& document, const Overlaps& overlaps, Findings& findings)
{
    const QList<ResearchRecord>& research = document.researchOrEmpty();
    if (research.isEmpty())
        return;
    QSet<QStringView> packageNames;
    packageNames.reserve(document.packages.size());
    for (const PackageRecord& package : document.packages)
        packageNames.insert(package.name);

    for (qsizetype i = 0; i < research.size(); ++i) {
        const ResearchRecord& entry = research[i];
        const qsizetype line = researchLine(document, i);
        const auto what = [&entry] { return QStringLiteral("research entry ") + quoted(entry.name); };
        checkNumbers(entry, RESEARCH_FIELDS, what, line, findings);
        if (entry.x > RESEARCH_X_MAX)
            findings.error(line, what() + QStringLiteral(": x %1 is beyond %2, the last column the game shows")
                                              .arg(formatNumber(entry.x), formatNumber(RESEARCH_X_MAX)));
        if (entry.y > RESEARCH_Y_MAX)
            findings.error(line, what() + QStringLiteral(": y %1 is beyond %2, the last row the game shows")
                                              .arg(formatNumber(entry.y), formatNumber(RESEARCH_Y_MAX)));
        if (entry.x < 1)
            findings.warning(line, what() + QStringLiteral(": x %1 is below 1, the first column (the editor "
                                                           "raises it to 1 on save)")
                                                .arg(formatNumber(entry.x)));
        if (!packageNames.contains(entry.name))
            findings.warning(line, what() + QStringLiteral(" belongs to no package"));
        if (const std::optional<QString> overlap = overlaps.of(i))
            findings.warning(line, *overlap);
    }
}

}  // namespace

void checkModDocument(const ModDocument& document, const ProblemSink& sink)
{
    Findings findings(sink);
    checkHeader(document.meta, findings);
    checkPackages(document, ResearchIndex(document.researchOrEmpty()), findings);
    checkResearch(document, Overlaps(document), findings);
}

QList<ModProblem> checkModDocument(const ModDocument& document)
{
    QList<ModProblem> problems;
    checkModDocument(document, [&problems](const ModProblem& problem) { problems.append(problem); });
    return problems;
}

namespace {

void checkRead(const std::variant<ModDocument, LoadFailed>& read, const ProblemSink& sink)
{
    if (const auto* failure = std::get_if<LoadFailed>(&read))
        sink({1, ProblemSeverity::Error, failure->message});
    else
        checkModDocument(std::get<ModDocument>(read), sink);
}

}  // namespace

void checkModText(Utf8Text text, const ProblemSink& sink)
{
    checkRead(readModText(std::move(text)), sink);
}

}  // namespace vlt
