/*
 * Serves the interface's files from a table compiled into the executable. A request path is turned
 * into a table key, and the matching entry's Brotli stream is decompressed into a buffer of its
 * recorded size. A content type is then chosen from the key's extension or from the bytes'
 * signature.
 */
#include "EmbeddedAssets.h"

#include <QUrl>
#include <algorithm>
#include <brotli/decode.h>
#include <cstdio>

namespace vlt {

EmbeddedAssets::EmbeddedAssets(std::span<const EmbeddedAssetEntry> table) : table_(table) {}

std::optional<QByteArray> EmbeddedAssets::find(QStringView key) const
{
    const QByteArray utf8 = key.toUtf8();
    // Linear scan that compares the key's UTF-8 bytes with each entry's NUL-terminated key.
    const auto it = std::find_if(table_.begin(), table_.end(),
                                 [&](const EmbeddedAssetEntry& e) { return utf8 == e.key; });
    if (it == table_.end())
        return std::nullopt;
    QByteArray out(static_cast<qsizetype>(it->originalSize), Qt::Uninitialized);
    size_t decodedSize = it->originalSize;
    const auto status = BrotliDecoderDecompress(it->compressedSize, it->compressed, &decodedSize,
                                                reinterpret_cast<uint8_t*>(out.data()));
    // Success alone is not enough: the output must fill exactly the recorded size, or the entry
    // counts as unreadable.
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

std::optional<QByteArray> EmbeddedAssets::load(QStringView requestPath) const
{
    // Only the bytes are passed on; the content type is dropped.
    if (auto resolved = resolveAsset(*this, requestPath))
        return std::move(resolved->bytes);
    return std::nullopt;
}

QString assetKeyForRequest(QStringView requestPath)
{
    QStringView path = requestPath;
    // Cuts at whichever of ? and # comes first. For "/a.js?v=1#top", q is 5 and h is 9, so the
    // path becomes "/a.js".
    const qsizetype cut = [&] {
        const qsizetype q = path.indexOf(u'?');
        const qsizetype h = path.indexOf(u'#');
        if (q < 0)
            return h;
        if (h < 0)
            return q;
        return std::min(q, h);
    }();
    if (cut >= 0)
        path = path.first(cut);
    if (path.endsWith(u'/'))
        path.chop(1);
    // Decoding happens after the cut, so an encoded %3F stays part of the name; "/my%20icon.svg"
    // becomes "/my icon.svg".
    QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(path.toUtf8()));
    if (decoded.startsWith(u'/'))
        decoded.remove(0, 1);
    // One leading slash is removed and one put back, so "x" and "/x" both give "/x".
    return u'/' + decoded;
}

QString assetContentType(QStringView key, const QByteArray& bytes)
{
    const auto hasExtension = [&](QStringView ext) { return key.endsWith(ext, Qt::CaseInsensitive); };
    // The SVG extension is checked first because SVG is text without a signature; after that, the
    // PNG and font signatures win over any extension.
    if (hasExtension(u".svg"))
        return QStringLiteral("image/svg+xml");
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("image/png");
    if (bytes.startsWith(QByteArray("\x00\x01\x00\x00", 4)) || bytes.startsWith("true") || bytes.startsWith("OTTO"))
        return QStringLiteral("application/font-sfnt");
    if (hasExtension(u".html"))
        return QStringLiteral("text/html");
    if (hasExtension(u".js"))
        return QStringLiteral("text/javascript");
    if (hasExtension(u".css"))
        return QStringLiteral("text/css");
    if (hasExtension(u".json"))
        return QStringLiteral("application/json");
    if (hasExtension(u".png"))
        return QStringLiteral("image/png");
    if (hasExtension(u".ttf"))
        return QStringLiteral("application/font-sfnt");
    return QStringLiteral("application/octet-stream");
}

std::optional<ResolvedAsset> resolveAsset(const EmbeddedAssets& assets, QStringView requestPath)
{
    const QString key = assetKeyForRequest(requestPath);
    auto bytes = assets.find(key);
    if (!bytes) {
        std::fprintf(stderr, "asset not found: %s\n", qUtf8Printable(key));
        return std::nullopt;
    }
    QString type = assetContentType(key, *bytes);
    return ResolvedAsset{std::move(*bytes), std::move(type)};
}

}  // namespace vlt
