#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "HostOperations.h"

namespace vlt {

enum class FileDialogKind { Open, Save };

// One file dialog to show: what it is for, its title, the file types it offers and the
// window it is modal over.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;            // empty: the platform's default title
    QStringList nameFilters;  // "Mod file (*.vltmod)"; empty: every file can be chosen
    QPointer<QWidget> parent;
    QString presetPath;  // the file a save dialog starts on; empty: none

    static FileDialogRequest fromOptions(FileDialogKind kind, const FileDialogOptions& options, QWidget* parent);
};

}  // namespace vlt
