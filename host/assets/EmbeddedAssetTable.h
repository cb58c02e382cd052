#pragma once

#include <cstddef>
#include <span>

namespace vlt {

enum class AssetEncoding : unsigned char {
    Brotli,  // one Brotli stream
    Stored,  // the file as it is, read in place
};

// One file compiled into the executable.
struct EmbeddedAssetEntry {
    const char* key;  // "/" + the file's path, e.g. "/icons/check.svg"
    const unsigned char* data;
    std::size_t dataSize;
    std::size_t originalSize;
    AssetEncoding encoding = AssetEncoding::Brotli;
};

// The table the build generates, sorted by key.
std::span<const EmbeddedAssetEntry> embeddedAssetTable();

}  // namespace vlt
