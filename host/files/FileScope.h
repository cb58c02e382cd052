#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>

#include "FileLocation.h"
#include "HostOperations.h"

namespace vlt {

// Which files the screens may read or write: the files the user chose in a dialog during
// this run, plus configured allowed paths, less configured forbidden ones. A path names one
// file exactly; "*" and "?" are ordinary characters. Safe to use from several threads.
class FileScope {
public:
    FileScope() = default;
    FileScope(const QStringList& allowedPaths, const QStringList& forbiddenPaths);

    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

    // Grants a file the user chose: the path as the dialog gave it and, where it can be
    // resolved, where it leads (for a file not created yet: the resolved folder plus the name),
    // so that a file chosen through the user's own symbolic link can be used right away. Only
    // the user's own and root's links are followed, never another user's.
    // Touches the disk: call it off the UI thread.
    void grantChosenFile(const QString& path);

    // Whether `requestedPath` may be read or written: where it leads must be granted. A path
    // that exists but cannot be resolved is refused. Touches the disk.
    bool permits(const QString& requestedPath) const;

    // The check and where it leads, resolved once: the folder, opened on the way, and the name
    // in it. Fails with the scope's refusal, or with "path: <path>: <reason>" when a granted
    // path cannot be followed (a missing folder, another user's link). Touches the disk.
    HostResult<FileLocation> locate(const QString& requestedPath) const;

    // Where `path` leads, as locate() finds it, without asking whether it is granted.
    static HostResult<FileLocation> locateWithoutCheck(const QString& path);

    // A path's components without doubled separators, "." components or a trailing
    // separator; a leading "/" is kept. Paths that compare equal here name the same entry.
    static QString comparableForm(const QString& path);

private:
    bool isGranted(const QString& path) const;

    mutable std::mutex mutex_;
    QSet<QString> allowed_;
    QSet<QString> forbidden_;
    QSet<QString> granted_;
};

}  // namespace vlt
