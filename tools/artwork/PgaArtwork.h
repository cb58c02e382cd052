#pragma once

#include "ArtworkPaint.h"

#include <QColor>
#include <QImage>

namespace vlt::artwork {

// What sits in the middle of a pin grid, where no pins are.
enum class PgaCentre { SteelLid, GoldLid, Capacitors };

// One generation of pin grid array, seen from its pin side.
struct PgaLook {
    QColor substrate;  // ceramic or organic board
    Plating pins;
    int gridSize;  // pin positions along one side
    int rings;     // pin rows from the edge inwards; the rest of the middle is free
    PgaCentre centre;
};

// A square pin grid array seen from below: rings of pins around the edge, one corner
// cut off to mark pin 1, and the centre left to a lid or to capacitors.
QImage drawPgaPackage(const PgaLook& look, int canvasSize);

}  // namespace vlt::artwork
