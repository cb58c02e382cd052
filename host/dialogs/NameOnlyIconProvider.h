#pragma once

#include <QFileIconProvider>

namespace vlt {

// Icons and type names for the file dialog, told from a file's kind and name alone. Qt's own
// provider asks the MIME database, which opens a file whose name says nothing and reads its
// first bytes; in /proc or on a stalled mount that read can block for ever, and the dialog
// asks on the UI thread while the user types a path. This one never opens a file.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace vlt
