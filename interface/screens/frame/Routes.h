/*
 * A route pairs a path with the function that builds its screen.
 */
#pragma once

#include <QStringView>
#include <QWidget>
#include <memory>

#include "ScreenContext.h"

namespace vlt {

using ScreenFactory = std::unique_ptr<QWidget> (*)(ScreenContext& context);

struct Route {
    // Compared exactly against the requested route; the first route that matches wins.
    QStringView path;
    ScreenFactory create;
};

inline constexpr QStringView HOME_ROUTE = u"/";
inline constexpr QStringView NEW_MOD_ROUTE = u"/new";
inline constexpr QStringView EDITOR_ROUTE = u"/edit";

}  // namespace vlt
