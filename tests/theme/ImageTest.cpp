#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include "InstalledTheme.h"
#include "MapAssetSource.h"
#include "PngImage.h"
#include "StyleClass.h"
#include "ThemeStyle.h"

namespace vlt {
namespace {

// A ring glyph drawn in red: the theme must still show it black (or white inverted).
const QByteArray RING_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)"
                            R"(<path fill="red" d="M2 2h20v20H2z M8 8v8h8V8z" fill-rule="evenodd"/></svg>)";

QByteArray png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Only PNG: bytes an image plugin could read (an SVG here) are not handed to one.
TEST(ThemeImageTest, PngDecodingReadsPngAndNothingElse)
{
    const QImage decoded = decodePng(png(QSize(3, 2), QColor(10, 20, 30)));
    ASSERT_EQ(decoded.size(), QSize(3, 2));
    EXPECT_EQ(decoded.pixelColor(2, 1), QColor(10, 20, 30));

    ASSERT_FALSE(QImage::fromData(RING_SVG).isNull());  // a plugin reads it when asked
    EXPECT_TRUE(decodePng(RING_SVG).isNull());
    EXPECT_TRUE(decodePng(QByteArray()).isNull());
    EXPECT_TRUE(decodePng(png(QSize(4, 4), Qt::red).left(40)).isNull());  // cut short
}

// Made only when first drawn, the menu bar's overflow arrows still look as the base style
// draws them.
TEST(ThemeImageTest, MenuBarOverflowArrowsDrawAsTheBaseStyles)
{
    ThemeStyle style;
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style.standardIcon(arrow);
        const QIcon base = style.baseStyle()->standardIcon(arrow);
        ASSERT_FALSE(base.pixmap(16, 16).isNull());
        EXPECT_EQ(icon.actualSize(QSize(16, 16)), base.actualSize(QSize(16, 16)));
        EXPECT_EQ(icon.pixmap(16, 16).toImage(), base.pixmap(16, 16).toImage());
        EXPECT_EQ(QIcon(icon).pixmap(16, 16, QIcon::Disabled).toImage(),
                  base.pixmap(16, 16, QIcon::Disabled).toImage());
    }
}

TEST(ThemeImageTest, IconsAreBlackOrInvertedAtTheAskedSize)
{
    test::MapAssetSource assets;
    assets.put(QStringLiteral("/icons/check.svg"), RING_SVG);
    const Theme theme(assets);

    const QImage black = theme.iconPixmap(u"check", 24).toImage();
    ASSERT_EQ(black.size(), QSize(24, 24));
    EXPECT_EQ(black.pixelColor(4, 12), QColor(Qt::black));
    EXPECT_EQ(black.pixelColor(12, 12).alpha(), 0);  // the ring's hole stays clear
    EXPECT_EQ(black.pixelColor(0, 0).alpha(), 0);

    const QImage white = theme.iconPixmap(u"check", 40, true).toImage();
    ASSERT_EQ(white.size(), QSize(40, 40));
    EXPECT_EQ(white.pixelColor(6, 20), QColor(Qt::white));

    const QPixmap sharp = theme.iconPixmap(u"check", 16, false, 2.0);
    EXPECT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(16, 16));

    EXPECT_TRUE(theme.iconPixmap(u"missing", 24).isNull());
    EXPECT_TRUE(theme.icon(u"missing").isNull());
    const QIcon icon = theme.icon(u"check");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(24, QIcon::Disabled).toImage().pixelColor(4, 12), QColor(Qt::black));
}

TEST(ThemeImageTest, PackageImagesByValueScaledOrAbsent)
{
    test::MapAssetSource assets;
    assets.put(QStringLiteral("/package/DIP14.png"), png({123, 123}, Qt::green));
    assets.put(QStringLiteral("/RD/cpu.png"), png({85, 85}, Qt::blue));
    assets.put(QStringLiteral("/package/DIP18.png"), QByteArray("not a png"));
    assets.put(QStringLiteral("/package/Custom.png"), png({123, 123}, Qt::red));
    const Theme theme(assets);

    EXPECT_EQ(theme.packageImage(u"DIP14").size(), QSize(123, 123));
    EXPECT_EQ(theme.packageImage(u"DIP14", 48).size(), QSize(48, 48));
    EXPECT_EQ(theme.packageImage(u"DIP14", 108).toImage().pixelColor(50, 50), QColor(Qt::green));
    EXPECT_EQ(theme.researchImage(u"cpu", 46).size(), QSize(46, 46));

    // Values from a hand-edited file that name no image show nothing.
    for (const QString& value :
         {QStringLiteral("DIP99"), QString(), QStringLiteral("../package/DIP14"), QStringLiteral("DIP14?x"),
          QStringLiteral("DIP18"), QStringLiteral("dip14"), QStringLiteral("Custom")})
        EXPECT_TRUE(theme.packageImage(value, 48).isNull()) << value.toStdString();
}

TEST(ThemeImageTest, ButtonIconsFollowTheTextSizeOfTheirStyle)
{
    const Theme& theme = test::installedTheme();
    QWidget window;
    auto* round = new QPushButton(&window);
    setStyleClasses(round, {styles::BUTTON_MENU, styles::BUTTON_CONFIRM});
    theme.setButtonIcon(round, u"check");
    auto* rect = new QPushButton(QStringLiteral("Mod settings"), &window);
    setStyleClasses(rect, {styles::BUTTON_MENU_RECT});
    theme.setButtonIcon(rect, u"toc");
    window.show();
    round->ensurePolished();
    rect->ensurePolished();

    // A round menu button: a 24 px icon in a 40 px circle; a rectangular one: a 16 px icon.
    EXPECT_EQ(round->iconSize(), QSize(24, 24));
    EXPECT_EQ(round->size(), QSize(40, 40));
    EXPECT_EQ(rect->iconSize(), QSize(16, 16));
}

}  // namespace
}  // namespace vlt
