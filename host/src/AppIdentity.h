#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vlt {

struct SemanticVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
    QString preRelease;
    QString build;

    // "1.0.0", "2.1.3-beta.1+exp.sha" and the like; nothing for anything else.
    static std::optional<SemanticVersion> parse(const QString& text);
    QString toString() const;

    friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

// Who the program is, fixed when it is built.
struct AppIdentity {
    QString productName;
    SemanticVersion version;
    QString description;
    QStringList authors;
    QString bundleIdentifier;
    QStringList packagingIcons;
    QString minimumMacOsVersion;
};

// The program's identity. Ends the process if the built-in version text does not parse.
AppIdentity appIdentity();

}  // namespace vlt
