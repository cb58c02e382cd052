#pragma once

#include <QString>

namespace vlt {

// The mod's header: five texts, stored in the file's first line.
struct ModMeta {
    QString author;
    QString name;
    QString version;
    QString gameVersion;
    QString toolVersion;

    friend bool operator==(const ModMeta&, const ModMeta&) = default;
};

}  // namespace vlt
