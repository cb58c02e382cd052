#pragma once

#include "SceneList.h"

namespace vlt {

// Each author adds the states of their screens in a file of their own and registers the
// function with one line in ScreenshotMain.cpp.
void addStyleGalleryScenes(SceneList& scenes);
void addRouteScenes(SceneList& scenes);
void addHomeAndNewModScenes(SceneList& scenes);
void addFormScenes(SceneList& scenes);
void addTableScenes(SceneList& scenes);
void addPreviewScenes(SceneList& scenes);
void addEditorScenes(SceneList& scenes);

}  // namespace vlt
