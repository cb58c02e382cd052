#pragma once

#include <cstddef>
#include <span>

namespace vlt {

// One file compiled into the executable, as one Brotli stream.
struct EmbeddedAssetEntry {
    const char* key;  // "/" + the file's path, e.g. "/icons/check.svg"
    const unsigned char* compressed;
    std::size_t compressedSize;
    std::size_t originalSize;
};

// The table the build generates, sorted by key.
std::span<const EmbeddedAssetEntry> embeddedAssetTable();

}  // namespace vlt
