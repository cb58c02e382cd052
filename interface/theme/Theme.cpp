/*
 * Implements the shared look. install() registers the shipped fonts, derives the base font, and
 * sets the style, palette and style sheet either on the application or on a given screen frame; it
 * also installs two application event filters, which the destructor removes. Faces other than
 * regular and bold are registered lazily through prepareFont(), which the event filter calls with
 * each font a widget polishes with. Icons are SVG files rendered as single-colour glyphs, and
 * shipped images are PNGs. Both go through one mutable pixmap cache keyed on name or path and
 * size, and failed loads are kept there as null pixmaps too.
 */
#include "Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

#include "ButtonEnterKey.h"
#include "ImageCatalogue.h"
#include "Palette.h"
#include "PngImage.h"
#include "ThemeEventFilter.h"
#include "ThemeFonts.h"
#include "ThemeStyle.h"
#include "ThemeStyleSheet.h"

namespace vlt {

namespace {

constexpr int ICON_RESOLUTION = 96;  // what icon() renders for QIcon to scale from
constexpr int LARGEST_IMAGE_PX = 4096;

QString iconPath(QStringView name)
{
    return QStringLiteral("/icons/%1.svg").arg(name);
}

// The glyph in black (or white when inverted), keeping only its shape's coverage.
QImage renderGlyph(const QByteArray& svg, int pixelSize, bool inverted)
{
    QSvgRenderer renderer(svg);
    // An unparsable SVG or a non-positive size gives a null image, which iconPixmap() caches as a
    // null pixmap.
    if (!renderer.isValid() || pixelSize <= 0)
        return {};
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixelSize, pixelSize));
    // SourceIn repaints every covered pixel in one colour while keeping its alpha, so the icon's
    // own colours are discarded.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), inverted ? Qt::white : Qt::black);
    painter.end();
    return image;
}

void reportMissingFonts(const QStringList& paths)
{
    for (const QString& missing : paths)
        std::fprintf(stderr, "the font %s could not be loaded\n", qUtf8Printable(missing));
}

}  // namespace

Theme::Theme(const AssetSource& assets) : assets_(assets), shippedFonts_(assets) {}

Theme::~Theme()
{
    // The filters are installed on the application; without one there is nothing to remove them
    // from.
    if (qApp) {
        if (eventFilter_)
            qApp->removeEventFilter(eventFilter_.get());
        if (enterKey_)
            qApp->removeEventFilter(enterKey_.get());
    }
}

void Theme::install(QApplication& app, QWidget* screens)
{
    // Every face that failed to load is printed to stderr, and the theme goes on with whatever
    // family is available.
    reportMissingFonts(shippedFonts_.registerCommonFaces());
    // This stays empty when no face registered, and prepareFont() then loads nothing more.
    latoFamily_ = shippedFonts_.family();
    const QString systemFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    fontFamilies_ = themeFontFamilies(systemFamily, latoFamily_);
    baseFont_ = themeBaseFont(fontFamilies_);

    app.setStyle(new ThemeStyle);
    QPalette colours = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, palette::DARKER);
    colours.setColor(QPalette::Base, Qt::white);
    QApplication::setFont(baseFont_);
    if (screens) {
        // Qt's own menus and dialogs keep the style's colours, greyed text of disabled items included.
        screens->setPalette(colours);
        screens->setProperty(STYLE_ROOT_PROPERTY, true);
        screens->setAttribute(Qt::WA_StyledBackground);
        screens->setStyleSheet(themeStyleSheet());
    } else {
        QApplication::setPalette(colours);
        app.setStyleSheet(themeStyleSheet());
    }
    // The filters are created only on the first install, so a second call does not stack
    // duplicates.
    if (!eventFilter_) {
        // The callback captures this. The destructor removes the filter from the application
        // before the unique_ptr frees it.
        eventFilter_ = std::make_unique<ThemeEventFilter>([this](const QFont& font) { prepareFont(font); });
        app.installEventFilter(eventFilter_.get());
        enterKey_ = std::make_unique<ButtonEnterKey>();
        app.installEventFilter(enterKey_.get());
    }
}

QFont Theme::font(int pixelSize, int cssWeight) const
{
    QFont font = themeFont(baseFont_, pixelSize, cssWeight);
    prepareFont(font);
    return font;
}

void Theme::prepareFont(const QFont& font) const
{
    // Before install there is no Lato in the families to prepare.
    if (!latoFamily_.isEmpty())
        reportMissingFonts(shippedFonts_.registerFacesFor(font));
}

QIcon Theme::icon(QStringView name) const
{
    const QPixmap pixmap = iconPixmap(name, ICON_RESOLUTION);
    if (pixmap.isNull())
        return {};
    // A disabled button is already drawn translucent as a whole: its icon stays black.
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

QPixmap Theme::iconPixmap(QStringView name, int pixelSize, bool inverted, qreal devicePixelRatio) const
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The device size is the logical size times the ratio, rounded up and clamped to 0..4096.
    // Example: 24 at ratio 1.5 gives 36.
    const int devicePixels = std::clamp(static_cast<int>(std::ceil(pixelSize * ratio)), 0, LARGEST_IMAGE_PX);
    // inverted is part of the key, so the black and white renderings of one icon are cached apart.
    const QString key = QStringLiteral("icon:%1:%2:%3").arg(name).arg(devicePixels).arg(inverted);
    if (const auto cached = imageCache_.constFind(key); cached != imageCache_.cend())
        return *cached;
    QPixmap pixmap;
    if (const auto bytes = assets_.load(iconPath(name))) {
        const QImage glyph = renderGlyph(*bytes, devicePixels, inverted);
        if (!glyph.isNull()) {
            pixmap = QPixmap::fromImage(glyph);
            // The ratio makes the pixmap draw at its logical size on a high-density screen.
            pixmap.setDevicePixelRatio(ratio);
        }
    }
    // A missing or invalid icon is cached as a null pixmap, so later calls skip the load.
    imageCache_.insert(key, pixmap);
    return pixmap;
}

void Theme::setButtonIcon(QAbstractButton* button, QStringView name) const
{
    button->setIcon(icon(name));
    button->setProperty(ICON_FOLLOWS_FONT_PROPERTY, true);
    // The icon square matches the font's pixel height. The property set above lets the event
    // filter resize it when the font changes.
    const int px = QFontInfo(button->font()).pixelSize();
    button->setIconSize(QSize(px, px));
}

QPixmap Theme::packageImage(QStringView value, int pixelSize) const
{
    // A value from a file may hold anything: only the shipped images are looked up.
    const bool shipped = std::any_of(PACKAGE_IMAGES.begin(), PACKAGE_IMAGES.end(),
                                     [value](const PackageImageOption& option) { return option.value == value; });
    return shipped ? loadImage(QStringLiteral("/package/%1.png").arg(value), pixelSize) : QPixmap();
}

QPixmap Theme::researchImage(QStringView name, int pixelSize) const
{
    const bool shipped = std::find(RESEARCH_IMAGES.begin(), RESEARCH_IMAGES.end(), name) != RESEARCH_IMAGES.end();
    return shipped ? loadImage(QStringLiteral("/RD/%1.png").arg(name), pixelSize) : QPixmap();
}

QPixmap Theme::loadImage(const QString& path, int pixelSize) const
{
    // A size of 0 keeps the image's own size; the clamp turns negative sizes into 0 and caps large
    // ones at 4096.
    const int size = std::clamp(pixelSize, 0, LARGEST_IMAGE_PX);
    const QString key = QStringLiteral("%1@%2").arg(path).arg(size);
    if (const auto cached = imageCache_.constFind(key); cached != imageCache_.cend())
        return *cached;
    QPixmap pixmap;
    if (const auto bytes = assets_.load(path)) {
        QImage image = decodePng(*bytes);
        if (!image.isNull()) {
            // KeepAspectRatio fits a non-square image inside the square, so one side may come out
            // shorter than `size`.
            if (size > 0 && image.size() != QSize(size, size))
                image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pixmap = QPixmap::fromImage(image);
        }
    }
    imageCache_.insert(key, pixmap);
    return pixmap;
}

}  // namespace vlt
