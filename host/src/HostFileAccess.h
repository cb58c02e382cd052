#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

#include "HostOperations.h"

namespace vlt {

// How the host reads and writes the files the user chose. Both calls block on the disk and
// run on worker threads; tests put a stand-in for a slow or stuck disk here.
struct HostFileAccess {
    std::function<HostResult<QString>(const QString& path)> read;
    std::function<HostResult<HostDone>(const QString& path, QByteArrayView contents)> write;

    // The real file system: whole UTF-8 texts, saves that replace the file in one step.
    static HostFileAccess fileSystem();
};

}  // namespace vlt
