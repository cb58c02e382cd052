#pragma once

#include <QStringView>
#include <array>

namespace vlt {

struct PackageImageOption {
    QStringView value;  // a package's `img`, naming package/<value>.png
    QStringView label;  // how the package form lists it
};

// Every package image, in the order the package form lists them.
inline constexpr std::array<PackageImageOption, 17> PACKAGE_IMAGES = {{
    {u"DIP14", u"DIP14"},
    {u"DIP18", u"DIP18"},
    {u"DIP24", u"DIP24"},
    {u"DIP32", u"DIP32"},
    {u"DIP40", u"DIP40"},
    {u"DIP48", u"DIP48"},
    {u"DIP56", u"DIP56"},
    {u"PLCC24", u"PLCC24"},
    {u"PLCC32", u"PLCC32"},
    {u"PLCC48", u"PLCC48"},
    {u"PLCC56", u"PLCC56"},
    {u"PLCC64", u"PLCC64"},
    {u"PGA", u"PGA"},
    {u"PGAGold", u"PGA Gold"},
    {u"PGANew", u"PGA New"},
    {u"PGAModern", u"PGA Modern"},
    {u"LGA", u"LGA"},
}};

inline constexpr std::array<QStringView, 3> RESEARCH_IMAGES = {u"cpu", u"cpu_dual", u"cpu_quad"};

inline constexpr std::array<QStringView, 11> ICON_NAMES = {
    u"add-circle-outline",
    u"arrow-back",
    u"arrow-circle-up",
    u"arrow-drop-up",
    u"check",
    u"clear",
    u"delete",
    u"preview",
    u"save",
    u"science",
    u"toc",
};

// Native sizes of the shipped images, in pixels.
inline constexpr int PACKAGE_IMAGE_PX = 123;
inline constexpr int RESEARCH_IMAGE_PX = 85;

}  // namespace vlt
