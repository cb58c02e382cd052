#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

#include "FontFacePatch.h"
#include "InstalledTheme.h"
#include "ShippedFontFaces.h"

namespace vlt {
namespace {

QByteArray shippedFile(const char* face)
{
    const auto bytes = EmbeddedAssets().load(QStringLiteral("/font/Lato-%1.ttf").arg(QLatin1String(face)));
    return bytes.value_or(QByteArray());
}

// The outlines identify a face whatever its names say.
QByteArray outlinesOf(const QRawFont& font)
{
    return font.fontTable("glyf");
}

QByteArray outlinesOfFile(const char* face)
{
    return outlinesOf(QRawFont(shippedFile(face), 16));
}

// The Windows Unicode names of a font file by name ID, read from its name table as a loader does.
QMap<int, QString> windowsNames(const QByteArray& file)
{
    const QByteArray table = QRawFont(file, 16).fontTable("name");
    const auto u16 = [&](qsizetype at) { return (quint8(table[at]) << 8) | quint8(table[at + 1]); };
    QMap<int, QString> names;
    if (table.size() < 6)
        return names;
    const qsizetype storage = u16(4);
    for (qsizetype i = 0, count = u16(2); i < count && 6 + i * 12 + 12 <= table.size(); ++i) {
        const qsizetype record = 6 + i * 12;
        const qsizetype start = storage + u16(record + 10);
        const qsizetype length = u16(record + 8);
        if (u16(record) != 3 || start + length > table.size())
            continue;
        QString text;
        for (qsizetype at = start; at + 1 < start + length; at += 2)
            text.append(QChar(char16_t(u16(at))));
        names.insert(u16(record + 6), text);
    }
    return names;
}

TEST(ShippedFontTest, EachWeightDrawsWithItsFile)
{
    const Theme& theme = test::installedTheme();
    ASSERT_FALSE(theme.latoFamily().isEmpty());

    struct Case {
        int weight;
        bool italic;
        const char* file;
    };
    const Case cases[] = {
        {100, false, "Thin"}, {300, false, "Light"}, {400, false, "Regular"}, {500, false, "Bold"},
        {600, false, "Bold"}, {700, false, "Bold"},  {400, true, "Italic"},
    };
    for (const Case& c : cases) {
        QFont font(theme.latoFamily());
        font.setPixelSize(16);
        font.setWeight(QFont::Weight(c.weight));
        font.setItalic(c.italic);
        theme.prepareFont(font);
        const QByteArray expected = outlinesOfFile(c.file);
        ASSERT_FALSE(expected.isEmpty()) << c.file;
        EXPECT_EQ(outlinesOf(QRawFont::fromFont(font)), expected) << "weight " << c.weight << " italic " << c.italic;
    }
}

TEST(ShippedFontTest, AWidgetAskingForALightOrItalicFaceDrawsWithItsFile)
{
    const Theme& theme = test::installedTheme();
    ASSERT_FALSE(theme.latoFamily().isEmpty());
    struct Case {
        const char* styleSheet;
        const char* file;
    };
    // Thin, light and italic are registered only once something asks for them.
    const Case cases[] = {
        {"font-weight: 200;", "Thin"},
        {"font-weight: 300;", "Light"},
        {"font-style: italic;", "Italic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.styleSheet);
        QLabel label(QStringLiteral("Voltaria"));
        label.setStyleSheet(
            QStringLiteral("QLabel { font-family: \"%1\"; %2 }").arg(theme.latoFamily(), QLatin1String(c.styleSheet)));
        label.show();
        EXPECT_EQ(outlinesOf(QRawFont::fromFont(label.font())), outlinesOfFile(c.file));
    }
}

TEST(ShippedFontTest, WeightsFromMediumUpAreNotSynthesised)
{
    const Theme& theme = test::installedTheme();
    // The bold file drawn at 500 and at 600 gives the same pixels: nothing is emboldened or thinned.
    auto draw = [&](int weight) {
        QImage image(160, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(theme.font(20, weight));
        painter.drawText(4, 24, QStringLiteral("Voltaria"));
        return image;
    };
    EXPECT_EQ(draw(500), draw(600));
    EXPECT_EQ(draw(500), draw(700));
    EXPECT_NE(draw(400), draw(500));
}

TEST(ShippedFontTest, TextFontFallsBackToShippedLatoBeforeHelvetica)
{
    const Theme& theme = test::installedTheme();
    const QStringList families = theme.fontFamilies();
    ASSERT_GE(families.size(), 5);
    EXPECT_EQ(families.first(), QStringLiteral("Raleway"));
    EXPECT_LT(families.indexOf(QStringLiteral("Segoe UI")), families.indexOf(theme.latoFamily()));
    EXPECT_LT(families.indexOf(theme.latoFamily()), families.indexOf(QStringLiteral("Helvetica")));

    // Where none of the families before it exists, the shipped Lato draws the text.
    QFont font = theme.baseFont();
    font.setFamilies(
        {QStringLiteral("Raleway"), QStringLiteral("Segoe UI"), theme.latoFamily(), QStringLiteral("Helvetica")});
    EXPECT_EQ(QFontInfo(font).family(), theme.latoFamily());
    EXPECT_EQ(QFontInfo(theme.baseFont()).pixelSize(), 16);
}

TEST(FontFacePatchTest, RenamesAndReweighsWithoutTouchingOutlines)
{
    const QByteArray bold = shippedFile("Bold");
    const auto patched = patchFontFace(bold, QStringLiteral("Patch Probe"), 555);
    ASSERT_TRUE(patched);
    const QRawFont raw(*patched, 16);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), QStringLiteral("Patch Probe"));
    const QByteArray os2 = raw.fontTable("OS/2");
    ASSERT_GE(os2.size(), 6);
    EXPECT_EQ((quint8(os2[4]) << 8) | quint8(os2[5]), 555);
    EXPECT_EQ(outlinesOf(raw), outlinesOf(QRawFont(bold, 16)));

    // The names that identify the face follow the family, the PostScript ones without spaces.
    const QMap<int, QString> names = windowsNames(*patched);
    EXPECT_EQ(names.value(4), QStringLiteral("Patch Probe Bold"));
    EXPECT_EQ(names.value(6), QStringLiteral("PatchProbe-Bold"));
    EXPECT_TRUE(names.value(3).contains(QStringLiteral(";PatchProbe-Bold;"))) << names.value(3).toStdString();
}

TEST(FontFacePatchTest, ShippedFacesGoByNoNameTheirLicenceReservesButKeepItsNotices)
{
    // The font licence reserves the name "Lato" to the original faces; the build's modified ones
    // must not use it in any name they go by, and must keep the copyright notice that names it.
    for (const char* face : {"Thin", "Light", "Regular", "Bold", "Italic"}) {
        SCOPED_TRACE(face);
        const QMap<int, QString> names = windowsNames(shippedFile(face));
        ASSERT_FALSE(names.isEmpty());
        for (const int identifying : {1, 3, 4, 6, 16, 18, 20, 21})
            EXPECT_FALSE(names.value(identifying).contains(QStringLiteral("Lato"))) << identifying;
        EXPECT_TRUE(names.value(0).contains(QStringLiteral("Reserved Font Name \"Lato\"")))
            << names.value(0).toStdString();
        EXPECT_TRUE(names.value(4).startsWith(QString::fromLatin1(SHIPPED_LATO_FAMILY)))
            << names.value(4).toStdString();
    }
}

TEST(FontFacePatchTest, RefusesDamagedFontsWithoutReadingOutside)
{
    const QByteArray regular = shippedFile("Regular");
    ASSERT_GT(regular.size(), 1000);
    // Cut anywhere in the directory and the name table, the file is refused or patched; never read past.
    for (qsizetype cut = 0; cut < 600; cut += 7)
        (void)patchFontFace(regular.left(cut), QStringLiteral("X"), 400);
    EXPECT_FALSE(patchFontFace(QByteArray(), QStringLiteral("X"), 400));
    EXPECT_FALSE(patchFontFace(QByteArray(64, '\xff'), QStringLiteral("X"), 400));
    EXPECT_FALSE(patchFontFace(regular, QStringLiteral("X"), 0));

    // A table directory whose offsets point far outside the file.
    QByteArray hostile = regular.left(12 + 16 * 4);
    for (qsizetype at = 12 + 8; at < hostile.size(); at += 16)
        hostile[at] = '\x7f';
    EXPECT_FALSE(patchFontFace(hostile, QStringLiteral("X"), 400));
}

}  // namespace
}  // namespace vlt
