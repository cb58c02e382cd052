/*
 * Serves assets from an in-memory hash of path to bytes that the test fills with put.
 */
#pragma once

#include <QHash>
#include <QString>

#include "AssetSource.h"

namespace vlt::test {

// Assets a test writes itself.
class MapAssetSource : public AssetSource {
public:
    // A second put to the same path replaces the earlier bytes.
    void put(const QString& path, const QByteArray& bytes) { files_.insert(path, bytes); }

    std::optional<QByteArray> load(QStringView requestPath) const override
    {
        const auto found = files_.constFind(requestPath.toString());
        if (found == files_.cend())
            return std::nullopt;
        return *found;
    }

private:
    QHash<QString, QByteArray> files_;
};

}  // namespace vlt::test
