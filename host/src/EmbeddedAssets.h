#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "AssetSource.h"
#include "EmbeddedAssetTable.h"

namespace vlt {

// An asset as it is handed out: its bytes and its content type.
struct ResolvedAsset {
    QByteArray bytes;
    QString contentType;
};

// The interface's files, compiled into the executable and decompressed on request.
class EmbeddedAssets : public AssetSource {
public:
    explicit EmbeddedAssets(std::span<const EmbeddedAssetEntry> table = embeddedAssetTable());

    // Exact, case-sensitive lookup of a key such as "/favicon.png".
    std::optional<QByteArray> find(QStringView key) const;
    QStringList keys() const;

    // Resolves a request path; a missing asset writes one line to standard error.
    std::optional<QByteArray> load(QStringView requestPath) const override;

private:
    std::span<const EmbeddedAssetEntry> table_;
};

// The table key a request path names: cut at the first "?" or "#", one trailing "/"
// dropped, percent-decoded (invalid UTF-8 becomes U+FFFD), the leading "/" dropped
// and the key's own "/" put in front.
QString assetKeyForRequest(QStringView requestPath);

// The content type of an asset, from its extension (or, for images and fonts, its bytes).
QString assetContentType(QStringView key, const QByteArray& bytes);

// Looks a request up and answers with bytes and content type, or nothing after a
// line on standard error naming the path.
std::optional<ResolvedAsset> resolveAsset(const EmbeddedAssets& assets, QStringView requestPath);

}  // namespace vlt
