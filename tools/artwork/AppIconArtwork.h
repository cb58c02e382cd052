#pragma once

#include <QImage>

namespace vlt::artwork {

// The program's own icon: a chip with a "V" on a blue tile. The opaque kind fills its
// whole square (for the page icon, which has no alpha channel); the other has rounded
// corners on a transparent ground (for the desktop's icons).
enum class IconGround { Opaque, Transparent };

QImage drawAppIcon(int size, IconGround ground);

}  // namespace vlt::artwork
