/*
 * Turns a research entry's stored fields into what the tree draws: its grid row and column, its
 * rectangle in the drawing area, its label and font size, its image and its tooltip text. Rows and
 * columns count from 0, while the stored X and Y count from 1. A missing or non-positive Y falls
 * back to a default that depends on the category. Entries whose name parsePackageName accepts take
 * their label and image from the parsed parts; all others fall back to rules by category.
 */
#include "ResearchBoxRules.h"

#include <algorithm>

#include "NumberText.h"
#include "PackageName.h"

namespace vlt {

double defaultResearchY(QStringView category)
{
    // These are 1-based Y values used when an entry has none: CPU, DIP and PGA go on the first
    // row.
    if (category == u"CPU" || category == u"DIP" || category == u"PGA")
        return 1;
    if (category == u"Clock")
        return 2;
    if (category == u"PLCC")
        return 3;
    return 4;  // "Core", "Custom" and anything else
}

double researchBoxRow(double y, QStringView category)
{
    // `!(y > 0)` also catches a missing (NaN) value.
    return (y > 0 ? y : defaultResearchY(category)) - 1;
}

double researchBoxColumn(double x)
{
    // X is taken as given, even when it is 0 or negative, unlike Y.
    return x - 1;
}

QPointF researchBoxPosition(double row, double column)
{
    // Example: row 0, column 2 sits two grid steps right of the inset and at the inset from the
    // top.
    return {RESEARCH_AREA_INSET + RESEARCH_GRID_STEP * column, RESEARCH_AREA_INSET + RESEARCH_GRID_STEP * row};
}

QSizeF researchBoxSize(qreal contentWidth)
{
    const qreal border = 2 * RESEARCH_BOX_BORDER;
    // Content wider than RESEARCH_BOX_SIZE widens the box, but the height never changes; the
    // border is added on both sides.
    return {std::max<qreal>(RESEARCH_BOX_SIZE, contentWidth) + border, RESEARCH_BOX_SIZE + border};
}

QRectF researchBoxRect(double row, double column, qreal contentWidth)
{
    return {researchBoxPosition(row, column), researchBoxSize(contentWidth)};
}

QString researchBoxLabel(QStringView name, QStringView category)
{
    // A name parsePackageName accepts is labelled with its package name followed by its pin count.
    if (const std::optional<PackageNameParts> parts = parsePackageName(name))
        return parts->packageName + QString::number(parts->numPins);
    if (category == u"Clock") {
        // Clock entries keep the name up to " max clock "; if that text is absent, the whole name
        // is kept.
        const qsizetype end = name.indexOf(u" max clock ");
        return (end < 0 ? name : name.left(end)).toString();
    }
    return category.toString();
}

ResearchBoxImage researchBoxImage(QStringView img, QStringView name, QStringView category, double year)
{
    using Kind = ResearchBoxImage::Kind;
    if (!img.isEmpty())
        return {Kind::Package, img.toString()};
    if (const std::optional<PackageNameParts> parts = parsePackageName(name)) {
        const int pins = parts->numPins;
        // Pin counts above 56 for DIP or 64 for PLCC use the capped image: a 68-pin PLCC shows
        // PLCC64.
        if (parts->packageType == u"DIP")
            return {Kind::Package, QStringLiteral("DIP%1").arg(std::min(pins, 56))};
        if (parts->packageType == u"PLCC")
            return {Kind::Package, QStringLiteral("PLCC%1").arg(std::min(pins, 64))};
        if (parts->packageType == u"PGA") {
            // PGA images are chosen by pin count: 113 to 282 pins give Gold, 283 to 754 give New,
            // and above 754 give Modern.
            if (pins > 754)
                return {Kind::Package, QStringLiteral("PGAModern")};
            if (pins > 282)
                return {Kind::Package, QStringLiteral("PGANew")};
            if (pins > 112)
                return {Kind::Package, QStringLiteral("PGAGold")};
            return {Kind::Package, QStringLiteral("PGA")};
        }
        // Any other parsed package type shows the LGA image.
        return {Kind::Package, QStringLiteral("LGA")};
    }
    if (category == u"CPU")
        return {Kind::Research, QStringLiteral("cpu")};
    if (category == u"Core")
        return {Kind::Research, year >= 2005 ? QStringLiteral("cpu_quad") : QStringLiteral("cpu_dual")};
    // Any other entry gets no image.
    return {};
}

int researchLabelPixelSize(QStringView label)
{
    // Longer labels get a smaller font: 12 characters or more give 11, 8 to 11 characters give 14,
    // and shorter labels give 16.
    if (label.size() >= 12)
        return 11;
    if (label.size() >= 8)
        return 14;
    return 16;
}

ResearchTextLabel splitResearchTextLabel(const QString& label)
{
    // The last three characters go to the second part, and a label of three characters or fewer is
    // all second part. For example, "PGA370" splits into "PGA" and "370".
    const qsizetype split = std::max<qsizetype>(0, label.size() - 3);
    return {label.left(split), label.mid(split)};
}

QString researchTooltipText(QStringView name, double cost, double resPoints, double x, double y, double xp, double year)
{
    // Each number goes through formatNumber, and the year follows "Y" with no space.
    return QStringLiteral("%1\nCost: $%2\nResearch needed: %3\nX %4, Y %5\nMin. %6 xp, Y%7")
        .arg(name, formatNumber(cost), formatNumber(resPoints), formatNumber(x), formatNumber(y), formatNumber(xp),
             formatNumber(year));
}

}  // namespace vlt
