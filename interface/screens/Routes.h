/*
 * Names the three route paths and pairs each with a plain function that builds a new screen from
 * the shared context. Each call hands ownership of the widget to the caller.
 */
#pragma once

#include <QStringView>
#include <QWidget>
#include <array>
#include <memory>

#include "ScreenContext.h"

namespace vlt {

using ScreenFactory = std::unique_ptr<QWidget> (*)(ScreenContext& context);

struct Route {
    QStringView path;
    ScreenFactory create;
};

// The interface's three routes and their screens.
extern const std::array<Route, 3> ROUTES;

inline constexpr QStringView HOME_ROUTE = u"/";
inline constexpr QStringView NEW_MOD_ROUTE = u"/new";
inline constexpr QStringView EDITOR_ROUTE = u"/edit";

}  // namespace vlt
