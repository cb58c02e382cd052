#pragma once

#include <QImage>

namespace vlt::artwork {

// A land grid array seen from below: a teal board covered in flat gold pads, with
// the two key notches in its sides and capacitors in the middle.
QImage drawLgaPackage(int canvasSize);

}  // namespace vlt::artwork
