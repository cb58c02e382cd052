#include "ModCheck.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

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

class Findings {
public:
    void error(qsizetype line, const QString& message) { add(line, ProblemSeverity::Error, message); }
    void warning(qsizetype line, const QString& message) { add(line, ProblemSeverity::Warning, message); }

    QList<ModProblem> inFileOrder() &&
    {
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const ModProblem& a, const ModProblem& b) { return a.line < b.line; });
        return std::move(problems_);
    }

private:
    void add(qsizetype line, ProblemSeverity severity, const QString& message)
    {
        problems_.append({line, severity, message});
    }

    QList<ModProblem> problems_;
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

template <typename Record, std::size_t N>
void checkNumbers(const Record& record, const std::array<RecordField<Record>, N>& fields, const QString& what,
                  qsizetype line, Findings& findings)
{
    for (const RecordField<Record>& field : fields) {
        if (field.kind == FieldKind::Number && std::isnan(record.*field.number))
            findings.error(line,
                           what + QStringLiteral(": ") + field.key.toString() + QStringLiteral(" is not a number"));
    }
}

void checkPackages(const ModDocument& document, const ResearchIndex& research, Findings& findings)
{
    QHash<QString, qsizetype> firstLineOf;
    for (qsizetype i = 0; i < document.packages.size(); ++i) {
        const PackageRecord& package = document.packages[i];
        const qsizetype line = packageLine(i);
        const QString name = quoted(package.name);
        const QString named = QStringLiteral("package name ") + name;
        if (!parsePackageName(package.name))
            findings.error(line, named + QStringLiteral(" does not follow the package-name rule "
                                                        "(pin count, \" pin \", name)"));
        if (package.name.size() > MAX_COMMITTED_PACKAGE_NAME_LENGTH)
            findings.error(
                line, named + QStringLiteral(" is longer than %1 characters").arg(MAX_COMMITTED_PACKAGE_NAME_LENGTH));
        if (package.name.contains(u'|') || package.name.contains(u';'))
            findings.error(line, named + QStringLiteral(" holds \"|\" or \";\""));
        const auto first = firstLineOf.constFind(package.name);
        if (first != firstLineOf.cend())
            findings.error(line, named + QStringLiteral(" is already used on line %1").arg(*first));
        else
            firstLineOf.insert(package.name, line);
        if (isBaseGameCpuName(package.name))
            findings.error(line, named + QStringLiteral(" is the name of a base-game CPU research entry"));
        if (package.needsResearch() && !research.firstIndexOf(package.name))
            findings.error(line, QStringLiteral("package ") + name +
                                     QStringLiteral(" needs research (res below 1) but no research entry "
                                                    "bears its name"));
        checkNumbers(package, PACKAGE_FIELDS, QStringLiteral("package ") + name, line, findings);
    }
}

void checkResearch(const ModDocument& document, Findings& findings)
{
    QSet<QStringView> packageNames;
    packageNames.reserve(document.packages.size());
    for (const PackageRecord& package : document.packages)
        packageNames.insert(package.name);

    const QList<ResearchRecord>& research = document.researchOrEmpty();
    for (qsizetype i = 0; i < research.size(); ++i) {
        const ResearchRecord& entry = research[i];
        const qsizetype line = researchLine(document, i);
        const QString what = QStringLiteral("research entry ") + quoted(entry.name);
        checkNumbers(entry, RESEARCH_FIELDS, what, line, findings);
        if (entry.x > RESEARCH_X_MAX)
            findings.error(line, what + QStringLiteral(": x %1 is beyond %2, the last column the game shows")
                                            .arg(formatNumber(entry.x), formatNumber(RESEARCH_X_MAX)));
        if (entry.y > RESEARCH_Y_MAX)
            findings.error(line, what + QStringLiteral(": y %1 is beyond %2, the last row the game shows")
                                            .arg(formatNumber(entry.y), formatNumber(RESEARCH_Y_MAX)));
        if (entry.x < 1)
            findings.warning(line, what + QStringLiteral(": x %1 is below 1, the first column (the editor "
                                                         "raises it to 1 on save)")
                                              .arg(formatNumber(entry.x)));
        if (!packageNames.contains(entry.name))
            findings.warning(line, what + QStringLiteral(" belongs to no package"));
    }
}

// The mod's boxes that lie over others in the R&D tree, as the preview finds them. The checker
// measures no text: every base box shows a picture or a label narrower than the least box
// width, and a mod's box shows text only when its package has no image and a name that breaks
// the name rule, which is reported on its own.
void checkOverlaps(const ModDocument& document, Findings& findings)
{
    const ResearchTree tree = buildResearchTree(&document, [](const ResearchTextLabel&) { return qreal(0); });
    QList<bool> reported(document.researchOrEmpty().size(), false);
    for (const ResearchBox& box : tree.boxes) {
        if (!box.isMod || !box.overlapsOthers() || reported[box.entry])
            continue;
        reported[box.entry] = true;
        QStringList names;
        for (const int other : box.overlaps.first)
            names.append(quoted(tree.boxes[other].name));
        QString message = QStringLiteral("research entry ") + quoted(box.name) + QStringLiteral(" overlaps ") +
                          names.join(QStringLiteral(", "));
        if (box.overlaps.count > names.size())
            message += QStringLiteral(" and %1 more").arg(box.overlaps.count - names.size());
        findings.warning(researchLine(document, box.entry), message + QStringLiteral(" in the R&D tree"));
    }
}

}  // namespace

QList<ModProblem> checkModDocument(const ModDocument& document)
{
    Findings findings;
    checkHeader(document.meta, findings);
    checkPackages(document, ResearchIndex(document.researchOrEmpty()), findings);
    checkResearch(document, findings);
    checkOverlaps(document, findings);
    return std::move(findings).inFileOrder();
}

QList<ModProblem> checkModText(const QString& text)
{
    auto read = readModText(text);
    if (const auto* failure = std::get_if<LoadFailed>(&read))
        return {ModProblem{1, ProblemSeverity::Error, failure->message}};
    return checkModDocument(std::get<ModDocument>(read));
}

}  // namespace vlt
