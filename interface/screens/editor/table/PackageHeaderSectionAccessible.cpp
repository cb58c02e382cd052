#include "PackageHeaderSectionAccessible.h"

#include <QWindow>

#include "PackageColumns.h"
#include "PackageHeaderView.h"

namespace vlt {

PackageHeaderSectionAccessible::PackageHeaderSectionAccessible(PackageHeaderView* header, int section)
    : header_(header), section_(section)
{
}

bool PackageHeaderSectionAccessible::isValid() const
{
    return header_ && section_ >= 0 && section_ < PACKAGE_COLUMN_COUNT;
}

bool PackageHeaderSectionAccessible::sortable() const
{
    return isValid() && !columnInfo(section_).sortKey.isEmpty();
}

QWindow* PackageHeaderSectionAccessible::window() const
{
    return header_ ? header_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PackageHeaderSectionAccessible::parent() const
{
    return header_ ? QAccessible::queryAccessibleInterface(header_.data()) : nullptr;
}

QString PackageHeaderSectionAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: return columnInfo(section_).spoken.toString();
    case QAccessible::Description:
        if (header_->sortMarkColumn() == section_)
            return header_->sortMarkDescending() ? QStringLiteral("Sorted descending")
                                                 : QStringLiteral("Sorted ascending");
        return {};
    default: return {};
    }
}

QRect PackageHeaderSectionAccessible::rect() const
{
    if (!isValid())
        return {};
    const QPoint topLeft(header_->sectionViewportPosition(section_), 0);
    return QRect(header_->viewport()->mapToGlobal(topLeft), QSize(header_->sectionSize(section_), header_->height()));
}

QAccessible::Role PackageHeaderSectionAccessible::role() const
{
    return QAccessible::ColumnHeader;
}

QAccessible::State PackageHeaderSectionAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !header_->isVisible();
    state.focusable = sortable();
    state.focused = sortable() && header_->hasFocus() && header_->focusSection() == section_;
    return state;
}

void* PackageHeaderSectionAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PackageHeaderSectionAccessible::actionNames() const
{
    return sortable() ? QStringList{pressAction()} : QStringList{};
}

void PackageHeaderSectionAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && sortable())
        emit header_->sectionClicked(section_);
}

QStringList PackageHeaderSectionAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

}  // namespace vlt
