/*
 * Maps output file names to drawing functions through a table of names paired with lambdas, which
 * drawArtwork searches. Each lambda calls a package, die or icon painter with fixed sizes or
 * looks. Nothing is drawn until a name is asked for, and then only that entry runs. The table is
 * built once, on the first lookup.
 */
#include "ArtworkCatalogue.h"

#include "AppIconArtwork.h"
#include "DipArtwork.h"
#include "LgaArtwork.h"
#include "PgaArtwork.h"
#include "PlccArtwork.h"
#include "ResearchDieArtwork.h"

#include <functional>
#include <vector>

namespace vlt::artwork {

namespace {

// This matches the 123-unit layout that the DIP and LGA painters scale from, so in their package
// images one unit is one pixel.
constexpr int PACKAGE_IMAGE_SIZE = 123;
constexpr int RESEARCH_IMAGE_SIZE = 85;
constexpr int PAGE_ICON_SIZE = 32;

// fileName views a UTF-16 string literal, which has static storage, so the view stays valid as
// long as the table does.
struct ArtworkEntry {
    QStringView fileName;
    std::function<QImage()> draw;
};

QImage dip(int pins)
{
    return drawDipPackage(pins, PACKAGE_IMAGE_SIZE);
}
QImage plcc(int pins)
{
    return drawPlccPackage(pins, PACKAGE_IMAGE_SIZE);
}
QImage pga(const PgaLook& look)
{
    return drawPgaPackage(look, PACKAGE_IMAGE_SIZE);
}
QImage dies(int count)
{
    return drawProcessorDies(count, RESEARCH_IMAGE_SIZE);
}

// A function-local static is initialised on the first call only; every later call returns the same
// table.
const std::vector<ArtworkEntry>& catalogue()
{
    static const std::vector<ArtworkEntry> entries = {
        {u"package/DIP14.png", [] { return dip(14); }},
        {u"package/DIP18.png", [] { return dip(18); }},
        {u"package/DIP24.png", [] { return dip(24); }},
        {u"package/DIP32.png", [] { return dip(32); }},
        {u"package/DIP40.png", [] { return dip(40); }},
        {u"package/DIP48.png", [] { return dip(48); }},
        {u"package/DIP56.png", [] { return dip(56); }},
        {u"package/PLCC24.png", [] { return plcc(24); }},
        {u"package/PLCC32.png", [] { return plcc(32); }},
        {u"package/PLCC48.png", [] { return plcc(48); }},
        {u"package/PLCC56.png", [] { return plcc(56); }},
        {u"package/PLCC64.png", [] { return plcc(64); }},
        // Grey ceramic with a few rings of steel pins, then white ceramic with gold, then
        // organic boards with ever denser grids.
        {u"package/PGA.png",
         [] {
             return pga({QColor(0x75, 0x75, 0x75), Plating::Silver, 11, 2, PgaCentre::SteelLid});
         }},
        {u"package/PGAGold.png",
         [] {
             return pga({QColor(0xee, 0xe8, 0xd8), Plating::Gold, 13, 3, PgaCentre::GoldLid});
         }},
        {u"package/PGANew.png",
         [] {
             return pga({QColor(0x8d, 0x5a, 0x2b), Plating::Gold, 16, 5, PgaCentre::Capacitors});
         }},
        {u"package/PGAModern.png",
         [] {
             return pga({QColor(0x2e, 0x7d, 0x32), Plating::Gold, 24, 9, PgaCentre::Capacitors});
         }},
        {u"package/LGA.png", [] { return drawLgaPackage(PACKAGE_IMAGE_SIZE); }},
        {u"RD/cpu.png", [] { return dies(1); }},
        {u"RD/cpu_dual.png", [] { return dies(2); }},
        {u"RD/cpu_quad.png", [] { return dies(4); }},
        {u"favicon.png", [] { return drawAppIcon(PAGE_ICON_SIZE, IconGround::Opaque); }},
        {u"icons/32x32.png", [] { return drawAppIcon(32, IconGround::Transparent); }},
        {u"icons/128x128.png", [] { return drawAppIcon(128, IconGround::Transparent); }},
        {u"icons/128x128@2x.png", [] { return drawAppIcon(256, IconGround::Transparent); }},
    };
    return entries;
}

}  // namespace

std::optional<QImage> drawArtwork(QStringView fileName)
{
    // Linear scan with an exact, case-sensitive comparison; the first match wins, so a repeated
    // name further down would never be reached.
    for (const auto& entry : catalogue()) {
        if (entry.fileName == fileName)
            return entry.draw();
    }
    // A name not in the table, including an empty one, gives no image at all rather than a blank
    // one.
    return std::nullopt;
}

}  // namespace vlt::artwork
