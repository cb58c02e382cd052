/*
 * Picks icons and type names from a file's path and kind alone, never from its content.
 */
#include "NameOnlyIconProvider.h"

#include <QDir>

namespace vlt {

namespace {

// An empty absolute path or a filesystem root such as "/" counts as a drive.
bool isDrive(const QFileInfo& info)
{
    const QString path = info.absoluteFilePath();
    return path.isEmpty() || QDir(path).isRoot();
}

}  // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (isDrive(info))
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (isDrive(info))
        return QStringLiteral("Drive");
    if (info.isDir())
        return QStringLiteral("Folder");
    // The type name comes from the suffix alone: "chips.vltmod" gives "vltmod File", and a name
    // without a suffix gives just "File".
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return QStringLiteral("File");
    return QStringLiteral("%1 File").arg(suffix);
}

}  // namespace vlt
