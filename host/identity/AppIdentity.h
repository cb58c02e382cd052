#pragma once

#include <QString>
#include <QStringList>

namespace vlt {

// Who the program is, fixed when it is built.
struct AppIdentity {
    QString productName;
    QString version;  // the project's version as the build sets it, such as "1.0.0"
    QString description;
    QStringList authors;
    QString bundleIdentifier;
    QStringList packagingIcons;
    QString minimumMacOsVersion;
};

AppIdentity appIdentity();

}  // namespace vlt
