#pragma once

#include <QString>
#include <QStringView>

namespace vlt {

// The failure texts of the file operations. The screens show them unchanged, so their
// wording and composition are part of what the user sees.

// A path that no dialog of this run returned.
QString scopeRefusalText(const QString& requestedPath);

// A file that could not be opened, read, created or replaced: "path: <path>: <reason>".
QString pathFailureText(const QString& requestedPath, const QString& reason);

// The system's description of an error number, then " (os error <number>)".
QString osErrorReason(int errorNumber);

// A file larger than `maxBytes`, which are named in MiB when they make whole MiB.
QString fileTooLargeReason(qint64 maxBytes);

inline constexpr QStringView INVALID_UTF8_REASON = u"stream did not contain valid UTF-8";
inline constexpr QStringView WRITE_ZERO_REASON = u"failed to write whole buffer";
// A pipe, a socket or a device: none of them holds a mod file, and reading one may never end.
inline constexpr QStringView NOT_REGULAR_FILE_REASON = u"not a regular file";
inline constexpr QStringView OUT_OF_MEMORY_REASON = u"not enough memory";

}  // namespace vlt
