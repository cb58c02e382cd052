#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

#include "ByteSource.h"
#include "Utf8Text.h"

namespace vlt {

// A failed host operation: one plain text that the screen shows unchanged.
struct HostFailure {
    QString message;
    friend bool operator==(const HostFailure&, const HostFailure&) = default;
};

// Either the operation's value or its failure.
template <typename T>
using HostResult = std::variant<T, HostFailure>;

// What a host operation answers, later. Screens continue it with `thenOn(future, this, …)`, which
// hands the answer over on the UI thread, once, and only while the screen lives.
template <typename T>
using HostFuture = QFuture<HostResult<T>>;

// Nothing to answer but success.
using HostDone = std::monostate;

// Makes the bytes of a file to write, in pieces. Asked on the host's worker thread (the text of a
// big mod takes longer to make than the screen may wait): once, or again when a save has to write
// in place (first only to count the bytes).
using FileBytes = ByteSource;

struct FileFilter {
    QString name;
    QStringList extensions;  // without the leading dot
};

struct FileDialogOptions {
    QList<FileFilter> filters;
    QString title;       // empty: the platform's default title
    QString presetPath;  // a save dialog opens in its folder with its name typed in; empty: none
};

// The one filter every dialog of this program offers.
inline FileFilter modFileFilter()
{
    return {QStringLiteral("Mod file"), {QStringLiteral("vltmod")}};
}

// Everything the screens may ask of the native side. Every call is asynchronous: it answers
// through the future it returns, which the host finishes later (on any thread) with one value.
// Cancelling a future tells the host its answer is no longer wanted; work not yet begun is then
// skipped. A future the host gives up on (the host ended first) ends cancelled, without a value.
class HostOperations {
public:
    virtual ~HostOperations() = default;

    // The chosen file's path, or nullopt when the user cancels.
    virtual HostFuture<std::optional<QString>> openFileDialog(const FileDialogOptions& options) = 0;
    virtual HostFuture<std::optional<QString>> saveFileDialog(const FileDialogOptions& options) = 0;

    // The whole file as its UTF-8 text (checked), in pieces; only paths a dialog returned in this
    // run may be read.
    virtual HostFuture<Utf8Text> readFileText(const QString& path) = 0;

    // Writes the bytes `contents` makes (the UTF-8 text of the file) to a path a dialog returned.
    // `contents` is let go on the worker as soon as the file is written.
    virtual HostFuture<HostDone> writeFileText(const QString& path, FileBytes contents) = 0;

    virtual HostFuture<QString> appVersion() = 0;

    // The file the user named when starting the program, granted like a dialog's choice. Only
    // the first call gets it; later calls, and every call when none was named, get nullopt.
    virtual HostFuture<std::optional<QString>> takeLaunchFile() = 0;

    // Opens a web or mail address in the system's handler; silently refuses anything else.
    virtual void openExternalLink(const QString& address) = 0;
};

}  // namespace vlt
