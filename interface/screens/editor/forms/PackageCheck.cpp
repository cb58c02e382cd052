#include "PackageCheck.h"

#include <QList>
#include <QStringView>
#include <cmath>

#include "ModConstants.h"
#include "NumberConversion.h"
#include "NumberText.h"
#include "RecordDefaults.h"

namespace vlt {

namespace {

constexpr double MIN_MAX_CLOCK = 200;

struct PackageNumber {
    QStringView label;
    double PackageRecord::*field;
};
struct ResearchNumber {
    QStringView label;
    double ResearchRecord::*field;
};

// The form's number fields in the order they are reported when left empty: stats, basics,
// the research entry's (while shown), max clock.
constexpr PackageNumber FORM_NUMBERS_BEFORE_RESEARCH[] = {
    {u"Performance", &PackageRecord::perf}, {u"Stability", &PackageRecord::stab},
    {u"Build", &PackageRecord::build},      {u"Design cost", &PackageRecord::cost},
    {u"Design time", &PackageRecord::time}, {u"Unit cost", &PackageRecord::unit},
};
constexpr ResearchNumber FORM_RESEARCH_NUMBERS[] = {
    {u"Research cost", &ResearchRecord::cost}, {u"Research points", &ResearchRecord::resPoints},
    {u"Required exp", &ResearchRecord::xp},    {u"Unlock year", &ResearchRecord::year},
    {u"X position", &ResearchRecord::x},       {u"Y position", &ResearchRecord::y},
};
constexpr PackageNumber FORM_NUMBERS_AFTER_RESEARCH[] = {{u"Max clock", &PackageRecord::maxClock}};

QString positionMessage(QStringView axis, double maximum)
{
    return QStringLiteral("The maximum <strong>%1 position</strong> in this version of Voltaria is "
                          "<strong>%2</strong>.<br>No research beyond that point will show up in the game.")
        .arg(axis, formatNumber(maximum));
}

QString emptyNumberMessage(QStringView label)
{
    return QStringLiteral("<strong>%1</strong> must be a number.").arg(label);
}

QString tooLargeMessage(QStringView label)
{
    return QStringLiteral("<strong>%1</strong> is too large.").arg(label);
}

// What the file cannot take in a number field: none at all, or one beyond a double.
QString numberProblem(QStringView label, double value)
{
    if (std::isnan(value))
        return emptyNumberMessage(label);
    if (std::isinf(value))
        return tooLargeMessage(label);
    return {};
}

// X below 1, or none, is the grid's first column.
void placeOnGrid(ResearchRecord& entry)
{
    if (!(entry.x >= 1))
        entry.x = 1;
}

// The message for the first number shown in the form that the file cannot take.
QString firstNumberProblem(const PackageDraft& draft, bool researchShown)
{
    for (const PackageNumber& number : FORM_NUMBERS_BEFORE_RESEARCH) {
        if (QString problem = numberProblem(number.label, draft.package.*number.field); !problem.isEmpty())
            return problem;
    }
    if (researchShown) {
        for (const ResearchNumber& number : FORM_RESEARCH_NUMBERS) {
            if (QString problem = numberProblem(number.label, *draft.research.*number.field); !problem.isEmpty())
                return problem;
        }
    }
    for (const PackageNumber& number : FORM_NUMBERS_AFTER_RESEARCH) {
        if (QString problem = numberProblem(number.label, draft.package.*number.field); !problem.isEmpty())
            return problem;
    }
    return {};
}

}  // namespace

PackageCheck checkPackageDraft(PackageDraft draft)
{
    PackageRecord& package = draft.package;
    const bool researchShown = draft.research && package.needsResearch();
    if (researchShown) {
        if (draft.research->x > RESEARCH_X_MAX)
            return {std::move(draft), positionMessage(u"X", RESEARCH_X_MAX)};
        if (draft.research->y > RESEARCH_Y_MAX)
            return {std::move(draft), positionMessage(u"Y", RESEARCH_Y_MAX)};
        placeOnGrid(*draft.research);
    }
    if (!(package.maxClock >= MIN_MAX_CLOCK))
        package.maxClock = MIN_MAX_CLOCK;
    if (parseNumber(package.maxCore) < 0)
        package.maxCore = QStringLiteral("0");
    if (package.time < 0)
        package.time = 0;
    if (!draft.numPins || !(*draft.numPins >= MIN_PIN_COUNT && *draft.numPins <= MAX_PIN_COUNT))
        return {std::move(draft),
                QStringLiteral("Pin count must be between <strong>%1</strong> and <strong>%2</strong>!")
                    .arg(MIN_PIN_COUNT)
                    .arg(MAX_PIN_COUNT)};
    if (draft.packageName.isEmpty())
        return {std::move(draft), QString::fromUtf16(BLANK_PACKAGE_NAME_MESSAGE)};
    // The file needs a finite number in every field: an empty one, or one too large, is
    // refused by name.
    if (QString problem = firstNumberProblem(draft, researchShown); !problem.isEmpty())
        return {std::move(draft), std::move(problem)};
    if (package.needsResearch() && !draft.research) {
        // A package read as needing research without an entry of its own gets one now.
        draft.research = newResearchEntry(draft.packageType, draft.packageName);
        placeOnGrid(*draft.research);
    }
    return {std::move(draft), {}};
}

}  // namespace vlt
