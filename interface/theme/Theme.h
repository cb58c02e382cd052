#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>

#include "AssetSource.h"
#include "ShippedFonts.h"

class QAbstractButton;
class QApplication;
class QWidget;

namespace vlt {

class ButtonEnterKey;
class ThemeEventFilter;

// The shared look: fonts, the application style sheet, the effects the sheet cannot
// express, and the icons and images from the asset source.
class Theme {
public:
    explicit Theme(const AssetSource& assets);
    ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    const AssetSource& assets() const { return assets_; }

    // Registers the shipped fonts, sets the application font, text colours, style and style
    // sheet, and starts the effects (disabled-button opacity, hover highlights, fill fades of
    // menu and outline buttons, focus glow of fields, form shadows, icon sizes that follow the
    // text size, hand cursor on buttons), and lets Enter press the focused button as Space does.
    // Call once, before any screen is shown; the effects stop when the theme is destroyed.
    // With `screens`, the style sheet and the text colours are set on that widget instead of
    // the application: the screens and their popups take them, while the windows outside them
    // (Qt's file dialogs, the About box, the menus) look as Qt draws them. The program passes its screen frame; parts
    // shown alone (in tests and pictures) take the sheet from the application.
    void install(QApplication& app, QWidget* screens = nullptr);

    // The application text font (valid after install; before, the default font).
    QFont baseFont() const { return baseFont_; }
    // The base font at a pixel size and a CSS weight (100..900).
    QFont font(int pixelSize, int cssWeight = 400) const;
    // Makes sure the shipped faces `font` may draw with are registered. Only the regular and
    // bold faces are at first; the others follow when a widget, or font(), first asks for
    // them. Text drawn outside widgets with a light or italic font needs this call first.
    void prepareFont(const QFont& font) const;

    // One of the eleven icons by file stem, e.g. "check", "add-circle-outline". Null when missing.
    QIcon icon(QStringView name) const;
    // The icon drawn black in a square of `pixelSize` (device pixels scaled by `devicePixelRatio`);
    // inverted draws it white. Null when missing.
    QPixmap iconPixmap(QStringView name, int pixelSize, bool inverted = false, qreal devicePixelRatio = 1.0) const;
    // Sets a button's icon and keeps its size at the button's text size (1 em), even when a
    // named style changes that size later.
    void setButtonIcon(QAbstractButton* button, QStringView name) const;

    // The image of a package's `img` value ("DIP14" → package/DIP14.png), scaled smoothly to a
    // square of `pixelSize` (0: its own 123 px). Null when the value names none of the shipped
    // images (values compare exactly, as the file spells them).
    QPixmap packageImage(QStringView value, int pixelSize = 0) const;
    // A research-tree image by stem ("cpu", "cpu_dual", "cpu_quad"); 0: its own 85 px. Null when missing.
    QPixmap researchImage(QStringView name, int pixelSize = 0) const;

    // Families of the text font, in order of preference.
    QStringList fontFamilies() const { return fontFamilies_; }
    // The family name that asks for the shipped Lato (empty before install or when none loaded).
    QString latoFamily() const { return latoFamily_; }

private:
    QPixmap loadImage(const QString& path, int pixelSize) const;

    const AssetSource& assets_;
    QFont baseFont_;
    QStringList fontFamilies_;
    QString latoFamily_;
    mutable ShippedFonts shippedFonts_;
    std::unique_ptr<ThemeEventFilter> eventFilter_;
    std::unique_ptr<ButtonEnterKey> enterKey_;
    mutable QHash<QString, QPixmap> imageCache_;
};

}  // namespace vlt
