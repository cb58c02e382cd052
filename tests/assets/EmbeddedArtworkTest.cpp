// The pictures and fonts compiled into the program: every one present, decodable and
// the size its screens expect, and nothing else in the table.

#include "EmbeddedAssets.h"
#include "ShippedFontFaces.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSvgRenderer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

// Checked as SVG glyphs rather than as pictures, but they are still part of the full key list.
const QStringList ICON_KEYS = {
    u"/icons/add-circle-outline.svg"_s,
    u"/icons/arrow-back.svg"_s,
    u"/icons/arrow-circle-up.svg"_s,
    u"/icons/arrow-drop-up.svg"_s,
    u"/icons/check.svg"_s,
    u"/icons/clear.svg"_s,
    u"/icons/delete.svg"_s,
    u"/icons/preview.svg"_s,
    u"/icons/save.svg"_s,
    u"/icons/science.svg"_s,
    u"/icons/toc.svg"_s,
};

// Each value becomes "/package/<value>.png"; the 17 values give 17 pictures, each required to
// differ from the others.
const QStringList PACKAGE_IMAGE_VALUES = {
    u"DIP14"_s, u"DIP18"_s,   u"DIP24"_s,  u"DIP32"_s,     u"DIP40"_s,  u"DIP48"_s,
    u"DIP56"_s, u"PLCC24"_s,  u"PLCC32"_s, u"PLCC48"_s,    u"PLCC56"_s, u"PLCC64"_s,
    u"PGA"_s,   u"PGAGold"_s, u"PGANew"_s, u"PGAModern"_s, u"LGA"_s,
};

// Each shipped face's asset key must be in this list, and the table test needs every entry
// present.
const QStringList FONT_KEYS = {
    u"/font/Lato-Thin.ttf"_s, u"/font/Lato-Light.ttf"_s,  u"/font/Lato-Regular.ttf"_s,
    u"/font/Lato-Bold.ttf"_s, u"/font/Lato-Italic.ttf"_s,
};

// alpha is whether the decoded image must have an alpha channel; pictures with alpha also get the
// corner and centre checks.
struct ExpectedPicture {
    QString key;
    QSize size;
    bool alpha;
};

// 17 package pictures at 123×123, three at 85×85 and the favicon at 32×32 without alpha: 21
// entries.
std::vector<ExpectedPicture> expectedPictures()
{
    std::vector<ExpectedPicture> pictures;
    for (const QString& value : PACKAGE_IMAGE_VALUES)
        pictures.push_back({u"/package/"_s + value + u".png"_s, QSize(123, 123), true});
    // Gives "/RD/cpu.png", "/RD/cpu_dual.png" and "/RD/cpu_quad.png".
    for (const char* name : {"cpu", "cpu_dual", "cpu_quad"})
        pictures.push_back({QStringLiteral("/RD/%1.png").arg(QString::fromUtf8(name)), QSize(85, 85), true});
    pictures.push_back({u"/favicon.png"_s, QSize(32, 32), false});
    return pictures;
}

// A missing key, or bytes that do not decode as PNG, give a null image, which the tests catch with
// ASSERT_FALSE(isNull).
QImage decodedPicture(const EmbeddedAssets& assets, const QString& key)
{
    const auto bytes = assets.find(key);
    if (!bytes)
        return {};
    return QImage::fromData(*bytes, "PNG");
}

TEST(EmbeddedArtwork, TableHoldsExactlyThePicturesAndFonts)
{
    // 11 icons, 5 fonts and 21 pictures: 37 keys.
    QStringList expected = ICON_KEYS + FONT_KEYS;
    for (const auto& picture : expectedPictures())
        expected.append(picture.key);

    const QStringList keys = EmbeddedAssets().keys();
    // Order does not matter, but any missing or extra key fails, and so does a key repeated on one
    // side only.
    EXPECT_THAT(keys, ::testing::UnorderedElementsAreArray(expected.begin(), expected.end()));
}

TEST(EmbeddedArtwork, PicturesHaveTheirSizeAndAlphaAndShowSomething)
{
    const EmbeddedAssets assets;
    for (const auto& picture : expectedPictures()) {
        SCOPED_TRACE(picture.key.toStdString());
        const QImage image = decodedPicture(assets, picture.key);
        // Ends the test at the first picture that does not decode, since the size and pixel checks
        // below need an image.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_EQ(image.hasAlphaChannel(), picture.alpha);

        if (picture.alpha) {
            // A part standing on see-through ground: clear corners, an opaque middle.
            const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
            // last serves as both x and y, which fits because every expected size is square.
            const int last = argb.width() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
                EXPECT_EQ(qAlpha(argb.pixel(corner)), 0);
            // For 123×123 the centre pixel is (61, 61).
            EXPECT_EQ(qAlpha(argb.pixel(argb.width() / 2, argb.height() / 2)), 255);
        }
    }
}

TEST(EmbeddedArtwork, EveryPackageImageIsItsOwnPicture)
{
    const EmbeddedAssets assets;
    std::vector<std::pair<QString, QImage>> seen;
    // Each image is compared with every earlier one: 17 images give 136 comparisons.
    for (const QString& value : PACKAGE_IMAGE_VALUES) {
        const QImage image = decodedPicture(assets, u"/package/"_s + value + u".png"_s);
        ASSERT_FALSE(image.isNull()) << value.toStdString();
        for (const auto& [otherValue, other] : seen)
            EXPECT_FALSE(image == other) << value.toStdString() << " looks exactly like " << otherValue.toStdString();
        seen.emplace_back(value, image);
    }
}

TEST(EmbeddedArtwork, IconsAreSquareSvgGlyphsDrawnInBlack)
{
    const EmbeddedAssets assets;
    for (const QString& key : ICON_KEYS) {
        SCOPED_TRACE(key.toStdString());
        const auto bytes = assets.find(key);
        ASSERT_TRUE(bytes.has_value());
        // Built from the raw bytes; isValid is false if they do not parse as SVG.
        QSvgRenderer renderer(*bytes);
        ASSERT_TRUE(renderer.isValid());
        // Every icon must use a 0–24 view box.
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 24, 24));

        // Rendered at 48×48, twice the view box; render fills the whole device.
        QImage canvas(48, 48, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            renderer.render(&painter);
        }
        int painted = 0;
        int notBlack = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb pixel = canvas.pixel(x, y);
                // Only fully opaque pixels are counted, so antialiased edges count neither as
                // painted nor as not black.
                if (qAlpha(pixel) == 255) {
                    ++painted;
                    if (qRed(pixel) != 0 || qGreen(pixel) != 0 || qBlue(pixel) != 0)
                        ++notBlack;
                }
            }
        }
        EXPECT_GT(painted, 0);
        // Below 3/4 of 2304, that is 1728 pixels, so an icon that fills nearly the whole square
        // fails.
        EXPECT_LT(painted, canvas.width() * canvas.height() * 3 / 4);
        EXPECT_EQ(notBlack, 0);
    }
}

// The build renames every face to the program's own family and gives it the weight the
// program asks for, so the system's Lato can never stand in for it.
TEST(EmbeddedArtwork, ShippedFontsLoadUnderTheProgramsFamilyAndWeight)
{
    const EmbeddedAssets assets;
    for (const ShippedFontFace& face : SHIPPED_FONT_FACES) {
        const QString key = QString::fromLatin1(face.assetKey);
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(FONT_KEYS.contains(key));
        const auto bytes = assets.find(key);
        ASSERT_TRUE(bytes.has_value());
        const int id = QFontDatabase::addApplicationFontFromData(*bytes);
        ASSERT_GE(id, 0);
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QString::fromLatin1(SHIPPED_LATO_FAMILY)});
        // Removed, so faces loaded here do not stay in the application's font database after this
        // iteration.
        QFontDatabase::removeApplicationFont(id);

        // The pixel size does not matter for reading the raw table.
        const QRawFont raw(*bytes, 16);
        const QByteArray os2 = raw.fontTable("OS/2");
        ASSERT_GE(os2.size(), 6);
        // Bytes 4 and 5 of the OpenType OS/2 table hold usWeightClass, big-endian; bytes 0x02 0xBC
        // give 700.
        EXPECT_EQ((quint8(os2[4]) << 8) | quint8(os2[5]), face.weightClass);
        EXPECT_EQ(raw.style() == QFont::StyleItalic, face.italic);
    }
}

}  // namespace
}  // namespace vlt
