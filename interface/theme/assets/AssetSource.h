#pragma once

#include <QByteArray>
#include <QStringView>
#include <optional>

namespace vlt {

// Where images, icons and fonts come from. The program serves them from the
// table compiled into the executable; tests may pass their own.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    // The bytes of the asset named exactly `key`, such as "/icons/check.svg", or nothing.
    virtual std::optional<QByteArray> load(QStringView key) const = 0;
};

}  // namespace vlt
