/*
 * Draws the small motifs that several clips share and makes motion and scatter that are the same
 * for equal arguments, so that a frame depends on its phase alone.
 */
#include "tools/bake/video/Motifs.h"

#include "engine/math/RandomGenerator.h"

#include <cmath>

namespace bake {

float Swing(float cycles) {
    return std::sin(2 * PI * cycles);
}

Vec2 Scattered(int number) {
    // A fresh generator gives x first and then y, as a braced list is evaluated from left to
    // right.
    engine::RandomGenerator random(number);
    return {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
}

void DrawExplosion(Picture& picture, Vec2 center, float radius, float age) {
    if (age < 0 || age >= 1) {
        return;
    }
    const float reach = radius * std::sqrt(age + 0.1f);
    // Nine arms 0.7 radians apart span 5.6, which leaves 0.68 back to the first, so the ring looks
    // even.
    for (int i = 0; i < 9; ++i) {
        picture.At(center, static_cast<float>(i) * 0.7f, 0.7f + 0.5f * Scattered(i).x, [&] {
            picture.Disc({reach * 0.65f, 0}, radius * 0.5f * (1 - age), Hex(i % 2 ? 0xff5a2a : 0xffa62b));
            picture.Box({reach * 1.4f, 0}, Vec2(5, 2.5f) * (1 - age), Hex(0xfff0a0));
        });
    }
    picture.Disc(center, radius * 0.65f * (1 - age) * (1 - age), Hex(0xfffbe0));
}

void DrawMeter(Picture& picture, Vec2 corner, float width, float fill, Color color) {
    picture.RoundBox(corner - 1.5f, {width + 3, 8}, 3, BLACK.WithAlpha(0.55f));
    picture.RoundBox(corner, {width * fill, 5}, 2, color);
}

void DrawStars(Picture& picture, int count, float skyHeight, Vec2 size, float scroll) {
    for (int i = 0; i < count; ++i) {
        // With the count in the seed, layers of 60 and of 16 stars get different places.
        const Vec2 place = Scattered(1000 * count + i);
        picture.Box({place.x * Picture::WIDTH, glm::fract(place.y + scroll) * skyHeight}, size,
                    WHITE.WithAlpha(0.4f + 0.6f * Scattered(i).y));
    }
}

} // namespace bake
