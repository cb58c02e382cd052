/*
 * Holds the base game's research entries as a fixed table and answers whether a name belongs to
 * one of its CPU-tab entries. The table is filled at compile time. The name lookup builds a hash
 * set of views into the table's string literals on its first call and reuses it on every later
 * call. Because the set only views the table's text, its keys stay valid for the program's whole
 * run and no name is copied.
 */
#include "ResearchCatalogue.h"

#include <QSet>

namespace vlt {

// constinit makes the array constant-initialised before any dynamic initialisation, so the set
// built on the first lookup never sees a half-built table. Each entry holds nine values in the
// order of the column comment. The row count has to fit BASE_RESEARCH_SIZE from the header, since
// more rows than that do not compile. For the package rows, the category equals the type
// parsePackageName gives their name: "24 pin PLCC" parses to type "PLCC", matching its category.
constinit const std::array<CatalogueEntry, BASE_RESEARCH_SIZE> BASE_RESEARCH = {{
    // name, tab, category, cost, resPoints, xp, year, x, y
    CatalogueEntry{u"CPU Development", u"CPU", u"CPU", 5000, 100, 0, 1968, 1, 2},
    CatalogueEntry{u"14 pin DIP", u"CPU", u"DIP", 5000, 20, 0, 1964, 2.2, 0},
    CatalogueEntry{u"200kHz max clock speed", u"CPU", u"Clock", 5000, 20, 0, 1967, 2.2, 0},
    CatalogueEntry{u"400kHz max clock speed", u"CPU", u"Clock", 3000, 60, 0, 1968, 3.4, 0},
    CatalogueEntry{u"18 pin DIP", u"CPU", u"DIP", 7200, 76, 0, 1969, 3.4, 0},
    CatalogueEntry{u"750kHz max clock speed", u"CPU", u"Clock", 10000, 70, 20, 1969, 4.7, 0},
    CatalogueEntry{u"10 \u00B5m process", u"Tech", u"Tech", 5000, 100, 0, 1970, 1, 0},
    CatalogueEntry{u"24 pin DIP", u"CPU", u"DIP", 13000, 90, 20, 1970, 4.6, 0},
    CatalogueEntry{u"900kHz max clock speed", u"CPU", u"Clock", 12000, 90, 46, 1971, 6.4, 0},
    CatalogueEntry{u"32 pin DIP", u"CPU", u"DIP", 16500, 110, 77, 1971, 6.5, 0},
    CatalogueEntry{u"1.5MHz max clock speed", u"CPU", u"Clock", 16000, 120, 96, 1972, 9.2, 0},
    CatalogueEntry{u"48 pin DIP", u"CPU", u"DIP", 22000, 140, 110, 1972, 8.1, 0},
    CatalogueEntry{u"6 \u00B5m process", u"Tech", u"Tech", 10000, 240, 110, 1973, 2.5, 0},
    CatalogueEntry{u"24 pin PLCC", u"CPU", u"PLCC", 35000, 200, 180, 1973, 8.1, 0},
    CatalogueEntry{u"2.5MHz max clock speed", u"CPU", u"Clock", 23000, 160, 145, 1974, 11, 0},
    CatalogueEntry{u"32 pin PLCC", u"CPU", u"PLCC", 35000, 140, 200, 1974, 9.4, 0},
    CatalogueEntry{u"3 \u00B5m process", u"Tech", u"Tech", 18000, 300, 260, 1975, 4, 0},
    CatalogueEntry{u"48 pin PLCC", u"CPU", u"PLCC", 35000, 155, 210, 1975, 10.8, 0},
    CatalogueEntry{u"56 pin DIP", u"CPU", u"DIP", 26000, 155, 150, 1975, 10, 0},
    CatalogueEntry{u"64 pin DIP", u"CPU", u"DIP", 29000, 175, 190, 1975, 11.5, 0},
    CatalogueEntry{u"4MHz max clock speed", u"CPU", u"Clock", 30000, 205, 210, 1976, 12.6, 0},
    CatalogueEntry{u"56 pin PLCC", u"CPU", u"PLCC", 36000, 175, 235, 1976, 12.2, 0},
    CatalogueEntry{u"6.5MHz max clock speed", u"CPU", u"Clock", 40000, 255, 270, 1977, 14, 0},
    CatalogueEntry{u"64 pin PLCC", u"CPU", u"PLCC", 38000, 205, 260, 1977, 13.6, 0},
    CatalogueEntry{u"72 pin DIP", u"CPU", u"DIP", 33000, 200, 220, 1977, 13, 0},
    CatalogueEntry{u"9MHz max clock speed", u"CPU", u"Clock", 52000, 295, 310, 1977, 15.9, 0},
    CatalogueEntry{u"72 pin PLCC", u"CPU", u"PLCC", 43000, 230, 287, 1977, 15.1, 0},
    CatalogueEntry{u"84 pin PLCC", u"CPU", u"PLCC", 48000, 240, 315, 1978, 16.7, 0},
    CatalogueEntry{u"12MHz max clock speed", u"CPU", u"Clock", 64000, 345, 375, 1979, 17.6, 0},
    CatalogueEntry{u"48 pin PGA", u"CPU", u"PGA", 90000, 280, 430, 1979, 16.7, 0},
    CatalogueEntry{u"60 pin PGA", u"CPU", u"PGA", 130000, 200, 440, 1979, 18.1, 0},
    CatalogueEntry{u"96 pin PLCC", u"CPU", u"PLCC", 51000, 250, 345, 1979, 18.6, 0},
    CatalogueEntry{u"78 pin PGA", u"CPU", u"PGA", 145000, 210, 490, 1980, 19.5, 0},
    CatalogueEntry{u"116 pin PLCC", u"CPU", u"PLCC", 58000, 262, 400, 1980, 20.2, 0},
    CatalogueEntry{u"1.5 \u00B5m process", u"Tech", u"Tech", 40000, 380, 420, 1981, 5.5, 0},
    CatalogueEntry{u"15MHz max clock speed", u"CPU", u"Clock", 80000, 380, 480, 1981, 19.2, 0},
    CatalogueEntry{u"96 pin PGA", u"CPU", u"PGA", 150000, 250, 505, 1981, 21, 0},
    CatalogueEntry{u"136 pin PLCC", u"CPU", u"PLCC", 66000, 270, 440, 1982, 21.8, 0},
    CatalogueEntry{u"112 pin PGA", u"CPU", u"PGA", 150000, 275, 560, 1982, 22.6, 0},
    CatalogueEntry{u"136 pin PGA", u"CPU", u"PGA", 150000, 300, 580, 1982, 24.2, 0},
    CatalogueEntry{u"20MHz max clock speed", u"CPU", u"Clock", 105000, 425, 530, 1983, 21.2, 0},
    CatalogueEntry{u"1 \u00B5m process", u"Tech", u"Tech", 60000, 440, 510, 1983, 7, 0},
    CatalogueEntry{u"156 pin PLCC", u"CPU", u"PLCC", 75000, 290, 500, 1983, 23.3, 0},
    CatalogueEntry{u"25MHz max clock speed", u"CPU", u"Clock", 125000, 460, 580, 1984, 22.9, 0},
    CatalogueEntry{u"152 pin PGA", u"CPU", u"PGA", 125000, 330, 630, 1984, 25.7, 0},
    CatalogueEntry{u"182 pin PLCC", u"CPU", u"PLCC", 80000, 305, 570, 1985, 24.9, 0},
    CatalogueEntry{u"176 pin PGA", u"CPU", u"PGA", 129000, 355, 660, 1985, 27.3, 0},
    CatalogueEntry{u"800 nm process", u"Tech", u"Tech", 104000, 496, 650, 1986, 8.5, 0},
    CatalogueEntry{u"30MHz max clock speed", u"CPU", u"Clock", 150000, 485, 700, 1986, 24.4, 0},
    CatalogueEntry{u"208 pin PLCC", u"CPU", u"PLCC", 85000, 328, 615, 1986, 26.6, 0},
    CatalogueEntry{u"200 pin PGA", u"CPU", u"PGA", 135000, 375, 700, 1986, 28.9, 0},
    CatalogueEntry{u"240 pin PLCC", u"CPU", u"PLCC", 91000, 350, 680, 1987, 28.2, 0},
    CatalogueEntry{u"224 pin PGA", u"CPU", u"PGA", 144000, 400, 730, 1987, 30.4, 0},
    CatalogueEntry{u"35MHz max clock speed", u"CPU", u"Clock", 195000, 490, 780, 1987, 25.8, 0},
    CatalogueEntry{u"248 pin PGA", u"CPU", u"PGA", 160000, 425, 780, 1988, 31.9, 0},
    CatalogueEntry{u"40MHz max clock speed", u"CPU", u"Clock", 212000, 500, 810, 1989, 26.8, 0},
    CatalogueEntry{u"48MHz max clock speed", u"CPU", u"Clock", 225000, 510, 840, 1989, 28, 0},
    CatalogueEntry{u"600 nm process", u"Tech", u"Tech", 140000, 560, 760, 1990, 10, 0},
    CatalogueEntry{u"282 pin PGA", u"CPU", u"PGA", 162800, 450, 830, 1990, 33.5, 0},
    CatalogueEntry{u"60MHz max clock speed", u"CPU", u"Clock", 250000, 555, 866, 1991, 29.4, 0},
    CatalogueEntry{u"320 pin PGA", u"CPU", u"PGA", 175000, 480, 885, 1992, 35, 0},
    CatalogueEntry{u"350 nm process", u"Tech", u"Tech", 170000, 580, 900, 1993, 11.5, 0},
    CatalogueEntry{u"70MHz max clock speed", u"CPU", u"Clock", 277000, 590, 920, 1993, 31.2, 0},
    CatalogueEntry{u"380 pin PGA", u"CPU", u"PGA", 181000, 500, 930, 1994, 36.4, 0},
    CatalogueEntry{u"95MHz max clock speed", u"CPU", u"Clock", 294000, 630, 955, 1994, 32.7, 0},
    CatalogueEntry{u"130MHz max clock speed", u"CPU", u"Clock", 312000, 675, 1040, 1995, 34.5, 0},
    CatalogueEntry{u"250 nm process", u"Tech", u"Tech", 200000, 620, 1010, 1996, 13, 0},
    CatalogueEntry{u"456 pin PGA", u"CPU", u"PGA", 170000, 520, 977, 1996, 38, 0},
    CatalogueEntry{u"210MHz max clock speed", u"CPU", u"Clock", 333000, 705, 1060, 1996, 36.2, 0},
    CatalogueEntry{u"335MHz max clock speed", u"CPU", u"Clock", 349000, 750, 1090, 1997, 37.9, 0},
    CatalogueEntry{u"Experimental dual-core", u"CPU", u"Core", 500000, 800, 1090, 1998, 39, 0},
    CatalogueEntry{u"544 pin PGA", u"CPU", u"PGA", 173000, 510, 1010, 1998, 39.8, 0},
    CatalogueEntry{u"486MHz max clock speed", u"CPU", u"Clock", 380000, 795, 1116, 1998, 39.7, 0},
    CatalogueEntry{u"180 nm process", u"Tech", u"Tech", 222000, 680, 1078, 1999, 14.5, 0},
    CatalogueEntry{u"618 pin PGA", u"CPU", u"PGA", 180000, 515, 1044, 1999, 41.7, 0},
    CatalogueEntry{u"760MHz max clock speed", u"CPU", u"Clock", 415000, 850, 1200, 1999, 41.5, 0},
    CatalogueEntry{u"Basic dual-core", u"CPU", u"Core", 430000, 900, 1160, 2000, 42.1, 0},
    CatalogueEntry{u"1.1GHz max clock speed", u"CPU", u"Clock", 440000, 910, 1230, 2000, 43.5, 0},
    CatalogueEntry{u"1.4GHz max clock speed", u"CPU", u"Clock", 520000, 920, 1290, 2000, 45.2, 0},
    CatalogueEntry{u"130 nm process", u"Tech", u"Tech", 260000, 780, 1190, 2001, 16, 0},
    CatalogueEntry{u"1.8GHz max clock speed", u"CPU", u"Clock", 310000, 910, 1320, 2001, 46.9, 0},
    CatalogueEntry{u"754 pin PGA", u"CPU", u"PGA", 190000, 525, 1090, 2001, 44.2, 0},
    CatalogueEntry{u"Dual-core", u"CPU", u"Core", 520000, 1050, 1440, 2002, 46.6, 0},
    CatalogueEntry{u"2.1GHz max clock speed", u"CPU", u"Clock", 300000, 920, 1340, 2002, 48.5, 0},
    CatalogueEntry{u"870 pin PGA", u"CPU", u"PGA", 197000, 542, 1114, 2002, 47, 0},
    CatalogueEntry{u"2.5GHz max clock speed", u"CPU", u"Clock", 700000, 920, 1365, 2002, 50, 0},
    CatalogueEntry{u"90 nm process", u"Tech", u"Tech", 290000, 895, 1300, 2003, 17.5, 0},
    CatalogueEntry{u"2.7GHz max clock speed", u"CPU", u"Clock", 320000, 930, 1406, 2003, 51.8, 0},
    CatalogueEntry{u"3GHz max clock speed", u"CPU", u"Clock", 250000, 950, 1420, 2003, 53.2, 0},
    CatalogueEntry{u"940 pin PGA", u"CPU", u"PGA", 207000, 555, 1220, 2004, 50, 0},
    CatalogueEntry{u"3.4GHz max clock speed", u"CPU", u"Clock", 340000, 990, 1456, 2004, 54.8, 0},
    CatalogueEntry{u"65 nm process", u"Tech", u"Tech", 322000, 955, 1434, 2005, 19, 0},
    CatalogueEntry{u"1086 pin PGA", u"CPU", u"PGA", 250000, 570, 1284, 2005, 55, 0},
    CatalogueEntry{u"3.8GHz max clock speed", u"CPU", u"Clock", 390000, 1010, 1480, 2005, 56.5, 0},
    CatalogueEntry{u"Triple-core", u"CPU", u"Core", 900000, 1070, 1500, 2005, 57, 0},
    CatalogueEntry{u"4GHz max clock speed", u"CPU", u"Clock", 442000, 1040, 1540, 2006, 58.2, 0},
    CatalogueEntry{u"1207 pin PGA", u"CPU", u"PGA", 275000, 586, 1340, 2006, 58, 0},
    CatalogueEntry{u"Quad-core", u"CPU", u"Core", 700000, 1030, 1637, 2006, 60.4, 0},
    CatalogueEntry{u"45 nm process", u"Tech", u"Tech", 380000, 1010, 1600, 2007, 20.5, 0},
    CatalogueEntry{u"1366 pin PGA", u"CPU", u"PGA", 300000, 600, 1400, 2007, 60, 0},
    CatalogueEntry{u"Multi-core enhancement", u"Tech", u"Core Tech", 885000, 900, 1800, 2008, 21.5, 2},
}};

// Answers by an exact, case-sensitive match of the whole name. "14 pin DIP" gives true, while "14
// Pin DIP", "14 pin DIP " with a trailing space, or "10 µm process", a Tech-tab entry, give false.
// Only the first call pays for building the set; later calls are a single hash lookup.
bool isBaseGameCpuName(QStringView name)
{
    // Asked once for every package of a mod: the names are looked up, not gone through.
    static const QSet<QStringView> cpuNames = [] {
        // The keys are views, not copies: each points into a literal of BASE_RESEARCH, which lives
        // as long as the program.
        QSet<QStringView> names;
        // Every entry of the table is checked in table order; a name that occurred twice would be
        // stored once, since inserting an existing key leaves the set unchanged.
        for (const CatalogueEntry& entry : BASE_RESEARCH) {
            // Only the tab decides. "Multi-core enhancement" has a core-related category but sits
            // on the Tech tab, so it stays out, while "CPU Development" on the CPU tab is kept.
            if (entry.tab == u"CPU")
                names.insert(entry.name);
        }
        // Returned by value into the function-local static, which C++ initialises exactly once
        // even when several threads make the first call together.
        return names;
    }();
    // The caller's view is hashed and compared by its characters, so the name may come from any
    // QString or substring, not only from the table's own text.
    return cpuNames.contains(name);
}

}  // namespace vlt
