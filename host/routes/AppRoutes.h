#pragma once

#include <array>

#include "Routes.h"

namespace vlt {

// The interface's three routes and the screens they show, assembled here so that
// the frame knows only route names and no screen knows another screen's class.
extern const std::array<Route, 3> ROUTES;

}  // namespace vlt
