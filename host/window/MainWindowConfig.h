#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace vlt {

// The one window, fixed when the program is built. Sizes are logical pixels of the content area.
struct MainWindowConfig {
    QString label = QStringLiteral("main");
    QString title = QStringLiteral("Voltaria Mod Tool");
    QSize innerSize{1280, 720};
    QSize minimumInnerSize{600, 400};
    std::optional<QSize> maximumInnerSize;  // none
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool decorations = true;
    bool alwaysOnTop = false;
    bool fileDropEnabled = false;
    QString iconAsset = QStringLiteral("/favicon.png");
};

}  // namespace vlt
