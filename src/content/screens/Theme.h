#pragma once

#include "engine/math/Color.h"
#include "engine/ui/TextStyle.h"

// The one look of every screen: rounded dark panels, one accent colour, one typeface. Lengths are canvas units, of
// which every screen has at least 1920 by 1080.
namespace content::theme {

using engine::Color;

inline constexpr Color BACKDROP = Color::Hex(0x07061A, 0.62f);
/// What floats over the game: the HUD's chips and buttons.
inline constexpr Color GLASS = Color::Hex(0x14122E, 0.88f);
inline constexpr Color PANEL = Color::Hex(0x1C1A3A);
/// A raised part of a panel.
inline constexpr Color CARD = Color::Hex(0x2A2852);
/// A sunken part of a panel: a display, a track, the ground of a picture.
inline constexpr Color WELL = Color::Hex(0x110F27);
inline constexpr Color HAIRLINE = Color::Hex(0xFFFFFF, 0.12f);

inline constexpr Color ACCENT = Color::Hex(0x8562FF);
/// A button that is not the main choice.
inline constexpr Color NEUTRAL = Color::Hex(0x46437A);
/// Buttons that confirm and that refuse; white text reads on both.
inline constexpr Color CONFIRM = Color::Hex(0x22B573);
inline constexpr Color DANGER = Color::Hex(0xE84C68);

inline constexpr Color TEXT = Color::Hex(0xF6F4FF);
inline constexpr Color MUTED = Color::Hex(0xB0ACD8);
inline constexpr Color MONEY = Color::Hex(0x62E896);
inline constexpr Color GOLD = Color::Hex(0xFFC94D);
/// Over the pure red, green and yellow that the rules signal with, which are harsh and hard to read on a dark ground.
inline constexpr Color SIGNAL_WASH = Color::Hex(0xEBDCE6, 0.45f);

inline constexpr engine::TextStyle DISPLAY{.size = 72, .weight = engine::FontWeight::Bold, .wraps = false};
inline constexpr engine::TextStyle TITLE{.size = 54, .weight = engine::FontWeight::Bold};
inline constexpr engine::TextStyle HEADING{.size = 40, .weight = engine::FontWeight::Bold};
inline constexpr engine::TextStyle BODY{.size = 36};
/// The smallest that can be read on a phone.
inline constexpr engine::TextStyle CAPTION{.size = 30};

inline constexpr float PANEL_RADIUS = 40;
inline constexpr float CARD_RADIUS = 24;
/// A corner radius that makes a pill or a disc.
inline constexpr float ROUND = 10000;
/// Between the screen's edge and what is on it, and between a panel's edge and what is in it.
inline constexpr float MARGIN = 40;
inline constexpr float GAP = 20;
/// The strip along the bottom of the screen where toasts appear. Windows keep it free.
inline constexpr float TOAST_LANE = 120;
/// The height of a window's button; the HUD's are higher.
inline constexpr float BUTTON_HEIGHT = 116;

} // namespace content::theme
