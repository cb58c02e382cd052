#pragma once

#include <QColor>
#include <QString>

namespace vlt::palette {

// The six named colours.
inline constexpr QColor PRIMARY{0x21, 0x96, 0xf3};    // bands, bars, checkbox ticks
inline constexpr QColor SECONDARY{0x64, 0xb5, 0xf6};  // window background, active side-menu entry
inline constexpr QColor HIGHLIGHT_BLUE{0x90, 0xca, 0xf9};
inline constexpr QColor LIGHTEST{0xee, 0xee, 0xee};
inline constexpr QColor DARKER{0x27, 0x27, 0x27};  // all text unless a style says otherwise
inline constexpr QColor LIGHT{0xc1, 0xc1, 0xc1};   // disabled field background

// Shades and tints.
inline constexpr QColor WHITE_30{0xff, 0xff, 0xff, 0x4d};  // form panels
inline constexpr QColor WHITE_50{0xff, 0xff, 0xff, 0x80};  // menu buttons, fields in forms, side menu
inline constexpr QColor WHITE_75{0xff, 0xff, 0xff, 0xbf};  // menu buttons under the pointer, package table
inline constexpr QColor WHITE_80{0xff, 0xff, 0xff, 0xcc};  // expanded side menu, removal notice band
inline constexpr QColor WHITE_42{0xff, 0xff, 0xff, 0x6b};  // research preview drawing area
inline constexpr QColor WHITE_25{0xff, 0xff, 0xff, 0x40};  // outline buttons under the pointer or focus
inline constexpr QColor WHITE_20{0xff, 0xff, 0xff, 0x33};  // tile behind the package form's image
inline constexpr QColor OVERLAY_TINT{0x00, 0x00, 0x00, 0x20};
inline constexpr QColor FORM_SHADOW{0x00, 0x00, 0x00, 0x46};
inline constexpr QColor BAND_SHADOW{0x00, 0x00, 0x00, 0x40};  // editor header band, side menu
inline constexpr QColor TOOLTIP_BACKGROUND{0x00, 0x00, 0x00, 0xbf};
inline constexpr QColor ERROR_BAND{0xff, 0x14, 0x3c, 0x99};
inline constexpr QColor ERROR_MARK{0xff, 0x14, 0x32, 0x80};  // a field in error
inline constexpr QColor CANCEL_RED{0xd3, 0x2f, 0x2f, 0xb3};
inline constexpr QColor CONFIRM_GREEN{0x55, 0x8b, 0x2f, 0xb3};
inline constexpr QColor ADD_ROW_GREEN{0xae, 0xd5, 0x81, 0x79};
inline constexpr QColor ADD_ROW_GREEN_HOVER{0xae, 0xd5, 0x81};
inline constexpr QColor FIELD_BORDER{0xdd, 0xdd, 0xdd};
inline constexpr QColor FOCUS_BORDER{0x80, 0xbd, 0xff};
inline constexpr QColor FOCUS_GLOW{0x00, 0x64, 0xff, 0x40};
inline constexpr QColor FIELDSET_BORDER{0x00, 0x00, 0x00, 0x33};
inline constexpr QColor SCROLL_TRACK{0x55, 0x55, 0x55};
inline constexpr QColor SCROLL_THUMB{0x33, 0x33, 0x33};
inline constexpr QColor SCROLL_THUMB_HOVER{0x22, 0x22, 0x22};

// The research preview's own scroll bars.
inline constexpr QColor LIGHT_SCROLL_TRACK{0xef, 0xef, 0xef};
inline constexpr QColor LIGHT_SCROLL_THUMB{0xdd, 0xdd, 0xdd};
inline constexpr QColor LIGHT_SCROLL_THUMB_HOVER{0xab, 0xab, 0xab};

// A colour as a style sheet takes it: rgba(), since the sheet reads "#rrggbbaa" as "#aarrggbb".
inline QString cssColour(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

}  // namespace vlt::palette
