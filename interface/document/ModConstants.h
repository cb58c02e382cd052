#pragma once

#include <QStringView>

namespace vlt {

inline constexpr int MAX_MOD_NAME_LENGTH = 30;
inline constexpr int MAX_AUTHOR_LENGTH = 24;
inline constexpr int MAX_MOD_VERSION_LENGTH = 10;
inline constexpr QStringView SUPPORTED_GAME_VERSION = u"0.2.12";
inline constexpr double RESEARCH_X_MAX = 110;
inline constexpr double RESEARCH_Y_MAX = 19;

inline constexpr int MAX_PACKAGE_NAME_LENGTH = 10;
inline constexpr int MIN_PIN_COUNT = 2;
inline constexpr int MAX_PIN_COUNT = 9999;

// A package name longer than this is refused when the editor commits it.
inline constexpr int MAX_COMMITTED_PACKAGE_NAME_LENGTH = 21;

}  // namespace vlt
