/*
 * Keeps scenes in order and throws when a second scene reuses a name.
 */
#include "SceneList.h"

#include <stdexcept>

namespace vlt {

void SceneList::add(Scene scene)
{
    for (const Scene& existing : scenes_) {
        if (existing.name == scene.name)
            throw std::invalid_argument("two scenes named " + scene.name.toStdString());
    }
    scenes_.append(std::move(scene));
}

}  // namespace vlt
