#pragma once

#include <QApplication>

#include "EmbeddedAssets.h"
#include "Theme.h"

namespace vlt::test {

// The program's own theme, installed once into the test application with the embedded assets.
inline const Theme& installedTheme()
{
    struct Installed {
        EmbeddedAssets assets;
        Theme theme{assets};
        Installed() { theme.install(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    };
    static Installed installed;
    return installed.theme;
}

}  // namespace vlt::test
