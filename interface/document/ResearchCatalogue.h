#pragma once

#include <QStringView>
#include <array>

#include "CatalogueEntry.h"

namespace vlt {

inline constexpr std::size_t BASE_RESEARCH_SIZE = 101;

// The base game's research entries, in the game's order.
extern const std::array<CatalogueEntry, BASE_RESEARCH_SIZE> BASE_RESEARCH;

// Whether `name` is exactly the name of a base-game entry of the "CPU" tab,
// which a mod's package may not bear.
bool isBaseGameCpuName(QStringView name);

}  // namespace vlt
