#pragma once

#include <QImage>

namespace vlt::artwork {

// A dual in-line package seen from above, lying on its side: a long black body with
// half of its pins along the top edge and half along the bottom. More pins make a
// longer body with a finer comb of pins; from 40 pins on the body is the wide kind.
QImage drawDipPackage(int pinCount, int canvasSize);

}  // namespace vlt::artwork
