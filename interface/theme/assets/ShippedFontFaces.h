#pragma once

#include <array>
#include <string_view>

namespace vlt {

// The shipped Lato files as the program asks for them. The build renames every face to a
// family of the program's own, so that the system's Lato faces (if any) never stand in for
// them and the modified faces do not go by the name their licence reserves to Lato itself,
// and gives each the weight class the program asks for: the bold file answers every weight
// from 500 up.
inline constexpr char SHIPPED_LATO_FAMILY[] = "Voltaria Mod Tool Sans";

struct ShippedFontFace {
    std::string_view assetKey;  // as EmbeddedAssets knows it
    int weightClass;            // OS/2 usWeightClass after the build's patch
    bool italic;
};

enum ShippedFace : std::size_t { LatoThin, LatoLight, LatoRegular, LatoBold, LatoItalic, ShippedFaceCount };

inline constexpr std::array<ShippedFontFace, ShippedFaceCount> SHIPPED_FONT_FACES = {{
    {"/font/Lato-Thin.ttf", 100, false},
    {"/font/Lato-Light.ttf", 300, false},
    {"/font/Lato-Regular.ttf", 400, false},
    {"/font/Lato-Bold.ttf", 500, false},
    {"/font/Lato-Italic.ttf", 400, true},
}};

}  // namespace vlt
