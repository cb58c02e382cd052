#pragma once

#include <QApplication>
#include <memory>

#include "EmbeddedAssets.h"
#include "Theme.h"
#include "TimeCollectingReporter.h"

namespace vlt::bench {

// The program's theme over its built-in assets, as the application installs it.
struct InstalledTheme {
    EmbeddedAssets assets;
    Theme theme{assets};
};

// The theme of this run: set by installTheme once the application exists.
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

// Runs the registered benchmarks with the theme installed and drops the theme afterwards.
// False when the command line held arguments Google Benchmark does not know.
inline bool runThemedBenchmarks(int& argc, char** argv, TimeCollectingReporter& reporter)
{
    const bool ran = runWidgetBenchmarks(argc, argv, reporter, installTheme);
    installedTheme().reset();
    return ran;
}

}  // namespace vlt::bench
