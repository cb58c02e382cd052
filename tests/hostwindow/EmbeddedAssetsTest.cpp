/*
 * Tests EmbeddedAssets over a table: lookups by exact key, Brotli entries decompressed, stored
 * entries returned over the table's own bytes, and the built-in table checked against the source
 * files the build lists. FakeTable compresses with the same library, keeps each entry's bytes in a
 * parallel vector and points the entry at them, so a test can hand its span to EmbeddedAssets. A
 * stored entry whose claimed size differs from its bytes is not found.
 */
#include "EmbeddedAssets.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <string>
#include <vector>

namespace vlt {
namespace {

// A small table of our own, compressed the way the build does it.
class FakeTable {
public:
    void add(const char* key, const std::string& content)
    {
        // Room for the worst-case compressed size plus slack; size goes in as the room and comes
        // back as the bytes written, and out is then cut to it.
        std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(content.size()) + 16);
        size_t size = out.size();
        BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                              reinterpret_cast<const uint8_t*>(content.data()), &size, out.data());
        out.resize(size);
        // data is left null here and filled in by push; the entry records the compressed size and
        // the original length.
        push({key, nullptr, size, content.size(), AssetEncoding::Brotli}, std::move(out));
    }
    void addStored(const char* key, const std::string& content, size_t claimedSize)
    {
        push({key, nullptr, content.size(), claimedSize, AssetEncoding::Stored},
             std::vector<unsigned char>(content.begin(), content.end()));
    }
    std::span<const EmbeddedAssetEntry> table() const { return entries_; }

private:
    // Every entry is pointed afresh at the stream of the same index, which keeps entries_ and
    // streams_ paired as both grow.
    void push(EmbeddedAssetEntry entry, std::vector<unsigned char> bytes)
    {
        streams_.push_back(std::move(bytes));
        entries_.push_back(entry);
        for (size_t i = 0; i < entries_.size(); ++i)
            entries_[i].data = streams_[i].data();
    }

    std::vector<std::vector<unsigned char>> streams_;
    std::vector<EmbeddedAssetEntry> entries_;
};

TEST(EmbeddedAssets, LookupIsExactAndDecompresses)
{
    FakeTable fake;
    const std::string svg = "<svg viewBox=\"0 0 24 24\"><path d=\"M0 0\"/></svg>";
    fake.add("/icons/check.svg", svg);
    fake.add("/font/Lato-Bold.ttf", std::string("\x00\x01\x00\x00rest", 8));
    fake.add("/favicon.png", std::string("\x89PNG\r\n\x1a\nrest", 12));
    const EmbeddedAssets assets(fake.table());

    const auto check = assets.load(u"/icons/check.svg");
    ASSERT_TRUE(check);
    EXPECT_EQ(*check, QByteArray::fromStdString(svg));
    EXPECT_EQ(assets.load(u"/font/Lato-Bold.ttf"), QByteArray("\x00\x01\x00\x00rest", 8));
    EXPECT_EQ(assets.find(u"/favicon.png"), QByteArray("\x89PNG\r\n\x1a\nrest", 12));

    // Keys that differ in case, extension, leading slash, query or trailing slash all miss.
    for (const char16_t* missing : {u"/icons/Check.svg", u"/icons/check", u"/nothing", u"icons/check.svg",
                                    u"/icons/check.svg?x=1", u"/icons/check.svg/"}) {
        SCOPED_TRACE(QString::fromUtf16(missing).toStdString());
        EXPECT_FALSE(assets.load(missing));
    }
}

TEST(EmbeddedAssets, StoredFilesAreAnsweredInPlace)
{
    FakeTable fake;
    fake.addStored("/font/Lato-Regular.ttf", std::string("\x00\x01\x00\x00glyphs", 10), 10);
    fake.addStored("/font/Lato-Bold.ttf", "short", 9);  // a table that disagrees with itself
    const EmbeddedAssets assets(fake.table());

    const auto regular = assets.find(u"/font/Lato-Regular.ttf");
    ASSERT_TRUE(regular);
    EXPECT_EQ(*regular, QByteArray("\x00\x01\x00\x00glyphs", 10));
    // Same address as the table's bytes: the result wraps them rather than a copy.
    EXPECT_EQ(static_cast<const void*>(regular->constData()), static_cast<const void*>(fake.table()[0].data));
    // The table claims nine bytes but holds five, so find gives nothing.
    EXPECT_FALSE(assets.find(u"/font/Lato-Bold.ttf"));
}

// Every file the build put into the table comes back byte for byte; the fonts of the first
// screen are kept uncompressed.
TEST(EmbeddedAssets, EveryBuiltInAssetMatchesItsSourceFile)
{
    QFile list(QStringLiteral(VLT_ASSET_LIST_FILE));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const EmbeddedAssets assets;
    QStringList listed;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        // Each line of the list is a key, a source path and an optional third field reading
        // stored, separated by tabs; blank lines are skipped.
        const QString key = line.section(u'\t', 0, 0);
        const QString path = line.section(u'\t', 1, 1);
        const bool stored = line.section(u'\t', 2, 2) == u"stored";
        listed << key;
        QFile source(path);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << path.toStdString();
        const auto bytes = assets.find(key);
        ASSERT_TRUE(bytes) << key.toStdString();
        EXPECT_EQ(*bytes, source.readAll()) << key.toStdString();
        if (stored) {  // read in place, never copied
            EXPECT_FALSE(bytes->isDetached()) << key.toStdString();
        }
    }
    EXPECT_FALSE(listed.isEmpty());
    listed.sort();
    // Comparing the sorted lists shows the table has every listed key and nothing more.
    QStringList keys = assets.keys();
    keys.sort();
    EXPECT_EQ(keys, listed);
    // These two are looked up in the raw table, since find alone would not show whether an entry
    // was compressed.
    for (const char16_t* startFace : {u"/font/Lato-Regular.ttf", u"/font/Lato-Bold.ttf"}) {
        const auto face = std::find_if(
            embeddedAssetTable().begin(), embeddedAssetTable().end(),
            [&](const EmbeddedAssetEntry& entry) { return QString::fromUtf16(startFace) == QLatin1String(entry.key); });
        ASSERT_NE(face, embeddedAssetTable().end());
        EXPECT_EQ(face->encoding, AssetEncoding::Stored);
    }
}

}  // namespace
}  // namespace vlt
