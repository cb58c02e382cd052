#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <span>

#include "AssetSource.h"
#include "EmbeddedAssetTable.h"

namespace vlt {

// The interface's files, compiled into the executable and decompressed on request (the few
// kept uncompressed are answered in place, without a copy).
class EmbeddedAssets : public AssetSource {
public:
    explicit EmbeddedAssets(std::span<const EmbeddedAssetEntry> table = embeddedAssetTable());

    // Exact, case-sensitive lookup of a key such as "/favicon.png".
    std::optional<QByteArray> find(QStringView key) const;
    QStringList keys() const;

    // As find(); a missing asset writes one line to standard error.
    std::optional<QByteArray> load(QStringView key) const override;

private:
    std::span<const EmbeddedAssetEntry> table_;
};

}  // namespace vlt
