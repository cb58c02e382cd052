/*
 * Builds a file dialog request from the host's options, turning each filter's extensions into a Qt
 * name-filter string.
 */
#include "FileDialogRequest.h"

namespace vlt {

FileDialogRequest FileDialogRequest::fromOptions(FileDialogKind kind, const FileDialogOptions& options, QWidget* parent)
{
    FileDialogRequest request{kind, options.title, {}, parent, options.presetPath};
    // Filter order is kept. A filter named "Mod file" with extensions vltmod and vlt gives "Mod
    // file (*.vltmod *.vlt)".
    for (const FileFilter& filter : options.filters) {
        QStringList patterns;
        for (const QString& extension : filter.extensions)
            patterns.append(QStringLiteral("*.") + extension);
        // A filter without extensions would match nothing; leave it out.
        if (!patterns.isEmpty())
            request.nameFilters.append(filter.name + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return request;
}

}  // namespace vlt
