#pragma once

#include <QList>
#include <QString>

#include "Scene.h"

namespace vlt {

// The scenes to render, in order. Names must be unique: each becomes a file name.
class SceneList {
public:
    void add(Scene scene);
    const QList<Scene>& scenes() const { return scenes_; }

private:
    QList<Scene> scenes_;
};

}  // namespace vlt
