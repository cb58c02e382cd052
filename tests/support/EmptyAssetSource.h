/*
 * An asset source whose every load finds nothing.
 */
#pragma once

#include "AssetSource.h"

namespace vlt::test {

class EmptyAssetSource : public AssetSource {
public:
    std::optional<QByteArray> load(QStringView) const override { return std::nullopt; }
};

}  // namespace vlt::test
