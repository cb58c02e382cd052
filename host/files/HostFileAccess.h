#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

#include "HostOperations.h"
#include "OldContentKeeper.h"

namespace vlt {

class FileScope;

// How the host reads and writes the files the user chose: each call checks the path against
// the granted files itself. Both calls block on the disk and run on worker threads; tests put
// a stand-in for a slow or stuck disk here.
struct HostFileAccess {
    std::function<HostResult<Utf8Text>(const FileScope& scope, const QString& path)> read;
    std::function<HostResult<HostDone>(const FileScope& scope, const QString& path, const ByteSource& contents)> write;

    // The real file system: whole UTF-8 texts, safe saves, where `keeper` keeps the old content
    // of a file rewritten in place.
    static HostFileAccess fileSystem(std::shared_ptr<const OldContentKeeper> keeper);
};

}  // namespace vlt
