/*
 * Describes one header section to screen readers by filling a PaintedItemKind with free functions
 * that read the live PackageHeaderView through owner(): the column's spoken name, its sort order
 * as a description, its on-screen rectangle and its state. The section stores nothing about the
 * sort, and each query looks at the header anew. That is why PackageHeaderView::setSortMark sends
 * DescriptionChanged when the mark moves.
 */
#include "PackageHeaderSectionAccessible.h"

#include "PackageColumns.h"
#include "PackageHeaderView.h"

namespace vlt {

namespace {

using Section = PackageHeaderSectionAccessible;

QString sectionText(const Section& section, QAccessible::Text t)
{
    const PackageHeaderView* header = section.owner();
    switch (t) {
    case QAccessible::Name: return columnInfo(section.section()).spoken.toString();
    case QAccessible::Description:
        // Only the column carrying the triangle has a description; the others have an empty one.
        if (header->sortMarkColumn() == section.section())
            return header->sortMarkDescending() ? QStringLiteral("Sorted descending")
                                                : QStringLiteral("Sorted ascending");
        return {};
    default: return {};
    }
}

QRect sectionRect(const Section& section)
{
    const PackageHeaderView* header = section.owner();
    // sectionViewportPosition already allows for horizontal scrolling. The rectangle spans the
    // header's full height and is mapped to global coordinates for the reader.
    const QPoint topLeft(header->sectionViewportPosition(section.section()), 0);
    return QRect(header->viewport()->mapToGlobal(topLeft),
                 QSize(header->sectionSize(section.section()), header->height()));
}

void addSectionState(const Section& section, QAccessible::State& state)
{
    const PackageHeaderView* header = section.owner();
    state.invisible = !header->isVisible();
    // Only sortable columns take the keyboard, matching the header's own Left and Right moves,
    // which skip the rest.
    state.focusable = section.sortable();
    state.focused = section.sortable() && header->hasFocus() && header->focusSection() == section.section();
}

bool holdsSection(const Section& section)
{
    return section.section() >= 0 && section.section() < PACKAGE_COLUMN_COUNT;
}

// Sorts by its column, as a click on it would; there is no key for it.
void sortBySection(const Section& section)
{
    // Emitting the header's own signal reuses the table's click connection, which turns the column
    // into its sort key.
    emit section.owner()->sectionClicked(section.section());
}

bool sortable(const Section& section)
{
    return section.sortable();
}

const PaintedItemKind<Section> SECTION{QAccessible::ColumnHeader, holdsSection,  sectionText, sectionRect,
                                       addSectionState,           sortBySection, nullptr,     sortable};

}  // namespace

PackageHeaderSectionAccessible::PackageHeaderSectionAccessible(PackageHeaderView* header, int section)
    : OwnedPaintedItemAccessible(header, SECTION), section_(section)
{
}

bool PackageHeaderSectionAccessible::sortable() const
{
    return isValid() && !columnInfo(section_).sortKey.isEmpty();
}

}  // namespace vlt
