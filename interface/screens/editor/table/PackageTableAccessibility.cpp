/*
 * Installs, once per process, a factory that gives the package table view and its header their own
 * accessible interfaces.
 */
#include "PackageTableAccessibility.h"

#include <QAccessible>

#include "PackageHeaderAccessible.h"
#include "PackageHeaderView.h"
#include "PackageTableAccessible.h"
#include "PackageTableView.h"

namespace vlt {

namespace {

QAccessibleInterface* packageTableInterface(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    // Only exact class names match: a subclass reports its own name and falls through to nullptr,
    // leaving it to Qt's other factories.
    if (className == QLatin1String(PackageTableView::staticMetaObject.className()))
        return new PackageTableAccessible(static_cast<PackageTableView*>(object));
    if (className == QLatin1String(PackageHeaderView::staticMetaObject.className()))
        return new PackageHeaderAccessible(static_cast<PackageHeaderView*>(object));
    return nullptr;
}

}  // namespace

void installPackageTableAccessibility()
{
    // A function-local static runs its initialiser once, so repeated calls never install a second
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(&packageTableInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace vlt
