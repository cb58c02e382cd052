#pragma once

#include <QApplication>
#include <memory>

#include "EmbeddedAssets.h"
#include "Theme.h"

namespace vlt::bench {

// The program's theme over its built-in assets, as the application installs it.
struct InstalledTheme {
    EmbeddedAssets assets;
    Theme theme{assets};
};

// The theme of this run: set by installTheme once the application exists, dropped by the caller.
inline std::unique_ptr<InstalledTheme>& installedTheme()
{
    static std::unique_ptr<InstalledTheme> installed;
    return installed;
}

inline void installTheme()
{
    installedTheme() = std::make_unique<InstalledTheme>();
    installedTheme()->theme.install(*qApp);
}

}  // namespace vlt::bench
