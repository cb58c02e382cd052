#pragma once

#include <QStringView>

namespace vlt {

// One research entry of the base game: the fields of a ResearchRecord without
// `res` and `reqRes`, with the same meanings and units.
struct CatalogueEntry {
    QStringView name;
    QStringView tab;
    QStringView category;
    double cost = 0;
    double resPoints = 0;
    double xp = 0;
    double year = 0;
    double x = 0;
    double y = 0;
};

}  // namespace vlt
