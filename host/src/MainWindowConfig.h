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
    bool centered = false;                  // the platform places the window
    bool resizable = true;
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool fullScreen = false;
    bool maximized = false;
    bool visible = true;
    bool focus = true;
    bool decorations = true;
    bool transparent = false;
    bool alwaysOnTop = false;
    bool contentProtected = false;
    bool skipTaskbar = false;
    bool acceptFirstMouse = false;
    bool fileDropEnabled = false;
    QString iconAsset = QStringLiteral("/favicon.png");
};

}  // namespace vlt
