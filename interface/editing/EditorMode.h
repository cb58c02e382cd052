#pragma once

namespace vlt {

// What the editor's main area shows besides the table.
enum class EditorMode { None, EditPackage, EditMeta, Preview };

}  // namespace vlt
