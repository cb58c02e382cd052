#pragma once

#include <QImage>

namespace vlt::artwork {

// A processor seen from above with its bare dies on a green carrier: one, two or four
// dies, for the research tree's CPU, dual-core and quad-core boxes.
QImage drawProcessorDies(int dieCount, int canvasSize);

}  // namespace vlt::artwork
