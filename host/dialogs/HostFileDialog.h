#pragma once

#include <QFileDialog>
#include <QStringList>

#include "FileDialogRequest.h"
#include "NameOnlyIconProvider.h"

namespace vlt {

// Qt's file dialog as the program shows it, where the platform offers no dialog of its own.
// It learns about files from their names and kinds alone (NameOnlyIconProvider), so listing a
// folder or completing a typed path never opens a file. A name typed in the save dialog
// without one of its file types' extensions gets the first of them added before the dialog
// checks for a file to replace, as a native save panel does with its allowed file types, so a
// mod saved as "chips" is written as "chips.vltmod" and the Load dialog lists it.
class HostFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // An open dialog chooses one existing file, a save dialog any name; `nameFilters` are the
    // file types offered ("Mod file (*.vltmod)"), none for every file.
    HostFileDialog(QWidget* parent, const QString& title, FileDialogKind kind, const QStringList& nameFilters);

    // The first extension of the file types ("vltmod" for "Mod file (*.vltmod)"); empty for none.
    static QString extensionOf(const QStringList& nameFilters);
    // `name` with `.extension` added, unless it already ends so (in any case) or is empty.
    static QString withExtension(const QString& name, const QString& extension);

public slots:
    void accept() override;

private:
    NameOnlyIconProvider icons_;
    QString extension_;
};

}  // namespace vlt
