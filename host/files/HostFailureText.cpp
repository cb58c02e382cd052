#include "HostFailureText.h"

#include <cstring>

namespace vlt {

namespace {

// strerror_r comes in two flavours; each overload picks the text out of its own.
[[maybe_unused]] const char* describedError(int result, const char* buffer)
{
    return result == 0 ? buffer : nullptr;
}

[[maybe_unused]] const char* describedError(const char* result, const char*)
{
    return result;
}

}  // namespace

QString scopeRefusalText(const QString& requestedPath)
{
    return QStringLiteral("path not allowed on the configured scope: ") + requestedPath;
}

QString pathFailureText(const QString& requestedPath, const QString& reason)
{
    return QStringLiteral("path: ") + requestedPath + QStringLiteral(": ") + reason;
}

QString fileTooLargeReason(qint64 maxBytes)
{
    constexpr qint64 MIB = qint64(1) << 20;
    if (maxBytes >= MIB && maxBytes % MIB == 0)
        return QStringLiteral("file is larger than %1 MiB").arg(maxBytes / MIB);
    return QStringLiteral("file is larger than %1 bytes").arg(maxBytes);
}

QString osErrorReason(int errorNumber)
{
    // strerror itself is not safe on worker threads; strerror_r is.
    char buffer[256] = {};
    const char* text = describedError(strerror_r(errorNumber, buffer, sizeof buffer), buffer);
    const QString description =
        text != nullptr ? QString::fromLocal8Bit(text) : QStringLiteral("Unknown error %1").arg(errorNumber);
    return description + QStringLiteral(" (os error %1)").arg(errorNumber);
}

}  // namespace vlt
