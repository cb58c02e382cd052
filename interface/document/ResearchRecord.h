#pragma once

#include <QString>

namespace vlt {

// One research entry of the mod, fields in the order a research row stores them.
// It is paired with the package whose name it carries.
struct ResearchRecord {
    QString name;
    QString tab;
    QString category;
    double cost = 0;
    double resPoints = 0;
    double xp = 0;
    double year = 0;
    double res = 1;
    double x = 0;
    double reqRes = 1;
    double y = 0;

    friend bool operator==(const ResearchRecord&, const ResearchRecord&) = default;
};

}  // namespace vlt
