#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "AssetSource.h"

namespace vlt {

// The shared look: icons and images from the asset source.
class Theme {
public:
    explicit Theme(const AssetSource& assets);

    const AssetSource& assets() const { return assets_; }

    // One of the eleven icons by file stem, e.g. "check", "add-circle-outline". Null when missing.
    QIcon icon(QStringView name) const;

private:
    const AssetSource& assets_;
};

}  // namespace vlt
