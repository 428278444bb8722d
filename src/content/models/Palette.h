/*
 * Names the fixed colours that the model files share. Each constant is computed from its hex
 * literal at compile time, and `inline` gives every file that includes the header the same object.
 * The model files bring the names in with `using namespace palette` and derive darker tones from
 * them on the spot, as in `BEIGE.Shaded(0.8f)`, so changing a value here shifts those tones too.
 */
#pragma once

#include "engine/math/Color.h"

/// The colours of everything that is modelled. `Shaded` gives the tones in between.
namespace content::palette {

using engine::Color;

// The club at dusk.
inline constexpr Color NIGHT = Color::Hex(0x171735);
// Three steps of one hue, so that parts in different tones still belong together. The wood tones
// below follow the same order, from dark to light.
inline constexpr Color INDIGO_DARK = Color::Hex(0x2A2A5C);
inline constexpr Color INDIGO = Color::Hex(0x41418C);
inline constexpr Color INDIGO_LIGHT = Color::Hex(0x6466B8);
inline constexpr Color WOOD_DARK = Color::Hex(0x6B4229);
inline constexpr Color WOOD = Color::Hex(0xA9703F);
inline constexpr Color WOOD_LIGHT = Color::Hex(0xD2A068);

// What shines.
inline constexpr Color NEON_CYAN = Color::Hex(0x3DF0FF);
// The colour alone does not make a part shine; the shape also needs `Glow`. The Mechanical
// keyboard, for one, paints keys in NEON_RED and leaves their glow at 0.
inline constexpr Color NEON_MAGENTA = Color::Hex(0xFF4FD8);
inline constexpr Color NEON_VIOLET = Color::Hex(0xA070FF);
inline constexpr Color NEON_GREEN = Color::Hex(0x6BFF8F);
inline constexpr Color NEON_AMBER = Color::Hex(0xFFB83D);
inline constexpr Color NEON_RED = Color::Hex(0xFF4D5E);
inline constexpr Color LAMPLIGHT = Color::Hex(0xFFDDA8);

// Plastic and metal, from dark to light.
inline constexpr Color BLACK = Color::Hex(0x17181F);
inline constexpr Color CHARCOAL = Color::Hex(0x2C2E3A);
inline constexpr Color SLATE = Color::Hex(0x4A4E61);
inline constexpr Color GREY = Color::Hex(0x7D8294);
inline constexpr Color STEEL = Color::Hex(0xB4BAC8);
// Not pure white. The monitors' pictures use `engine::colors::WHITE`, which has to be written with
// its namespace, as the bare name finds this one.
inline constexpr Color WHITE = Color::Hex(0xF2F2F5);
inline constexpr Color BRASS = Color::Hex(0xD9A940);
inline constexpr Color GLASS = Color::Hex(0x9FD4F0);

// Paper and card.
inline constexpr Color CREAM = Color::Hex(0xF3E6CB);
inline constexpr Color BEIGE = Color::Hex(0xCFC3A5);
inline constexpr Color CARDBOARD = Color::Hex(0xC4955C);

// Paint, print and cloth.
inline constexpr Color RED = Color::Hex(0xD93A3F);
inline constexpr Color ORANGE = Color::Hex(0xF08233);
inline constexpr Color YELLOW = Color::Hex(0xF7C843);
inline constexpr Color LIME = Color::Hex(0x9BCF45);
inline constexpr Color GREEN = Color::Hex(0x3FA35B);
inline constexpr Color TEAL = Color::Hex(0x25A0A0);
inline constexpr Color SKY = Color::Hex(0x5DB4EE);
inline constexpr Color BLUE = Color::Hex(0x3468D0);
inline constexpr Color PURPLE = Color::Hex(0x7B4BC4);
inline constexpr Color PINK = Color::Hex(0xEE6FA8);
inline constexpr Color PLUM = Color::Hex(0x7A2F68);
inline constexpr Color BROWN = Color::Hex(0x553524);
inline constexpr Color TERRACOTTA = Color::Hex(0xBC6244);

// People.
inline constexpr Color SKIN_FAIR = Color::Hex(0xF9D2B6);
inline constexpr Color SKIN_LIGHT = Color::Hex(0xEFBE96);
inline constexpr Color SKIN_TAN = Color::Hex(0xD99E70);
inline constexpr Color SKIN_BROWN = Color::Hex(0xB57A50);
inline constexpr Color SKIN_DEEP = Color::Hex(0x93593A);
inline constexpr Color HAIR_BLACK = Color::Hex(0x2A2430);
inline constexpr Color HAIR_BROWN = Color::Hex(0x6E4126);
inline constexpr Color HAIR_GINGER = Color::Hex(0xD9662B);
inline constexpr Color HAIR_BLOND = Color::Hex(0xE8BC5A);
inline constexpr Color HAIR_SILVER = Color::Hex(0xD5D6E2);
inline constexpr Color DENIM = Color::Hex(0x3F5C94);

} // namespace content::palette
