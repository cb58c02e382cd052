/*
 * Answers lookups of files compiled into the executable. find scans the table for an exact UTF-8
 * key and returns either a view over the stored bytes or a freshly decompressed copy; load wraps
 * find with one line on standard error when nothing comes back; keys lists every key in table
 * order. The object only reads the span it was given, so that table must outlive it.
 */
#include "EmbeddedAssets.h"

#include <algorithm>
#include <brotli/decode.h>
#include <cstdio>

namespace vlt {

EmbeddedAssets::EmbeddedAssets(std::span<const EmbeddedAssetEntry> table) : table_(table) {}

std::optional<QByteArray> EmbeddedAssets::find(QStringView key) const
{
    const QByteArray utf8 = key.toUtf8();
    // Linear scan comparing the key's UTF-8 bytes with each entry's C string; the first equal
    // entry wins.
    const auto it =
        std::find_if(table_.begin(), table_.end(), [&](const EmbeddedAssetEntry& e) { return utf8 == e.key; });
    if (it == table_.end())
        return std::nullopt;
    if (it->encoding == AssetEncoding::Stored) {
        // A stored entry whose two sizes differ is refused rather than handed out at a length the
        // table does not agree on.
        if (it->dataSize != it->originalSize) {
            std::fprintf(stderr, "embedded asset %s has a wrong size\n", it->key);
            return std::nullopt;
        }
        // The executable's own bytes, which live as long as the program: nothing is copied.
        return QByteArray::fromRawData(reinterpret_cast<const char*>(it->data), static_cast<qsizetype>(it->dataSize));
    }
    // The buffer is sized from originalSize up front, and decodedSize starts at that capacity and
    // comes back as the count written. A stream that decodes short, say 90 of 100 bytes, fails the
    // check below just as one that would not fit does.
    QByteArray out(static_cast<qsizetype>(it->originalSize), Qt::Uninitialized);
    size_t decodedSize = it->originalSize;
    const auto status =
        BrotliDecoderDecompress(it->dataSize, it->data, &decodedSize, reinterpret_cast<uint8_t*>(out.data()));
    if (status != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != it->originalSize) {
        std::fprintf(stderr, "embedded asset %s could not be decompressed\n", it->key);
        return std::nullopt;
    }
    return out;
}

QStringList EmbeddedAssets::keys() const
{
    QStringList out;
    for (const auto& entry : table_)
        out.append(QString::fromUtf8(entry.key));
    return out;
}

std::optional<QByteArray> EmbeddedAssets::load(QStringView key) const
{
    auto bytes = find(key);
    if (!bytes)
        std::fprintf(stderr, "asset not found: %s\n", qUtf8Printable(key.toString()));
    return bytes;
}

}  // namespace vlt
