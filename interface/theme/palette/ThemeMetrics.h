#pragma once

namespace vlt {

// 1 rem, the root text size, in pixels.
inline constexpr int REM_PX = 16;

// Text sizes in pixels.
inline constexpr int TOOLTIP_TEXT_PX = 12;      // 0.75 rem
inline constexpr int MENU_BUTTON_TEXT_PX = 24;  // 1.5 rem: a round menu button's icon
inline constexpr int HEADING_2_TEXT_PX = 28;    // 1.75 rem

// Font weights in use (CSS scale).
inline constexpr int WEIGHT_TOOLTIP = 300;
inline constexpr int WEIGHT_FIELD = 400;
inline constexpr int WEIGHT_HEADING = 500;
inline constexpr int WEIGHT_EMPHASIS = 600;  // error band, home title

// A disabled button's opacity, and a `btn-hover-highlight` button's at rest.
inline constexpr double DISABLED_BUTTON_OPACITY = 0.55;
inline constexpr double HOVER_HIGHLIGHT_REST_OPACITY = 0.5;

// Durations of the theme's fades, in milliseconds.
inline constexpr int FADE_MS = 200;
inline constexpr int FOCUS_GLOW_MS = 100;

}  // namespace vlt
