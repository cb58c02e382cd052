/*
 * Exposes the header view to screen readers as a group whose children are its sections, and a
 * child's index is the section's logical index. child builds each section's interface through
 * sections_, and focusChild, childAt and indexOfChild all map onto child, so the same index serves
 * both ways.
 */
#include "PackageHeaderAccessible.h"

#include "PackageColumns.h"
#include "PackageHeaderSectionAccessible.h"
#include "PackageHeaderView.h"

namespace vlt {

PackageHeaderAccessible::PackageHeaderAccessible(PackageHeaderView* header)
    : QAccessibleWidget(header, QAccessible::Grouping)
{
}

PackageHeaderView* PackageHeaderAccessible::header() const
{
    return static_cast<PackageHeaderView*>(widget());
}

QAccessibleInterface* PackageHeaderAccessible::focusChild() const
{
    // There is no focused child unless the header itself holds the keyboard and a section has been
    // chosen.
    if (!header()->hasFocus() || header()->focusSection() < 0)
        return nullptr;
    return child(header()->focusSection());
}

QAccessibleInterface* PackageHeaderAccessible::childAt(int x, int y) const
{
    // Screen readers give global coordinates. A point outside the viewport, or past the last
    // section (where logicalIndexAt gives -1), has no child.
    const QPoint local = header()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!header()->viewport()->rect().contains(local))
        return nullptr;
    const int section = header()->logicalIndexAt(local);
    return section >= 0 ? child(section) : nullptr;
}

int PackageHeaderAccessible::childCount() const
{
    return PACKAGE_COLUMN_COUNT;
}

QAccessibleInterface* PackageHeaderAccessible::child(int index) const
{
    if (index < 0 || index >= PACKAGE_COLUMN_COUNT)
        return nullptr;
    PackageHeaderView* view = header();
    return sections_.get(index, [view, index] { return new PackageHeaderSectionAccessible(view, index); });
}

int PackageHeaderAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* section = dynamic_cast<const PackageHeaderSectionAccessible*>(child);
    // Only a still-valid section interface whose parent is this header counts; anything else gives
    // -1.
    return section && section->isValid() && section->parent() == this ? section->section() : -1;
}

}  // namespace vlt
