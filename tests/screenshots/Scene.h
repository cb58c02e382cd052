#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace vlt {

class Theme;

// What a scene is built with.
struct SceneContext {
    const Theme& theme;
};

// One picture: a widget built fresh, shown offscreen at a size, then given its state
// (hover, focus, a tooltip shown...) and saved as <name>.png.
struct Scene {
    QString name;
    QSize size{1280, 720};
    std::function<std::unique_ptr<QWidget>(const SceneContext&)> build;
    // Runs once the widget is shown; sets states that need a visible window.
    std::function<void(QWidget*)> afterShow = {};
};

}  // namespace vlt
