#pragma once

#include "content/screens/Widget.h"

/// The measures that the shop's window, its rows and the tutorial's overlays must agree on, in canvas units.
namespace content::shop {

inline constexpr float ROW_HEIGHT = 312;
inline constexpr float ROW_PADDING = 20;
/// In the bottom right corner of every row, inside its padding.
inline constexpr engine::Vec2 BUY_BUTTON{290, theme::BUTTON_HEIGHT};

} // namespace content::shop
