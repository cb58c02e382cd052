#pragma once

class QObject;

namespace vlt {

// Whether an animation of `root` or of anything inside it still runs: a button's fade, a field's
// focus glow, a panel sliding or widening. Tests wait for this before they look at a screen.
bool animationsRunning(const QObject* root);

}  // namespace vlt
