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

inline constexpr QStringView INVALID_UTF8_REASON = u"stream did not contain valid UTF-8";
inline constexpr QStringView WRITE_ZERO_REASON = u"failed to write whole buffer";

}  // namespace vlt
