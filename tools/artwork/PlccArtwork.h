#pragma once

#include <QImage>

namespace vlt::artwork {

// A plastic leaded chip carrier seen from above: a square black body with a cut corner
// and short leads on all four sides, a quarter of the pins on each. More pins make a
// larger body.
QImage drawPlccPackage(int pinCount, int canvasSize);

}  // namespace vlt::artwork
