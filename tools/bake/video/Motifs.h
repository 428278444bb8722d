#pragma once

#include "tools/bake/video/Picture.h"

// What several of the clips share.
namespace bake {

using engine::PI;
using engine::colors::BLACK;
using engine::colors::WHITE;

constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return Color::Hex(rgb, alpha);
}

/// A sine that swings once for each whole `cycles`.
float Swing(float cycles);
/// A point of the unit square that is always the same for that number.
Vec2 Scattered(int number);

/// `age` runs from 0 to 1; at any other nothing is drawn.
void DrawExplosion(Picture& picture, Vec2 center, float radius, float age);
void DrawMeter(Picture& picture, Vec2 corner, float width, float fill, Color color);
/// The sky's stars, moved down by that share of its height and wrapped around.
void DrawStars(Picture& picture, int count, float skyHeight, Vec2 size, float scroll = 0);

} // namespace bake
