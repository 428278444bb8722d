/*
 * Draws a ship that weaves along the bottom and shoots at saucers. Nothing is kept between frames:
 * ShipX tells where the ship is at any phase, so a shot is placed from the moment it was fired,
 * and an enemy is placed backward from where and when its shot reaches it. Swings and stars go
 * through whole cycles as the phase runs from 0 to 1, so that the motion loops.
 */
#include "tools/bake/video/Clips.h"
#include "tools/bake/video/Motifs.h"

#include <array>

namespace bake {
namespace {

constexpr float SHIP_Y = 150;
constexpr int ENEMY_COUNT = 12;
constexpr int SHOT_COUNT = 48;

float ShipX(float phase) {
    return 160 + 85 * Swing(phase) + 35 * Swing(3 * phase);
}

void DrawSpace(Picture& picture, float phase) {
    picture.Gradient(0, Picture::HEIGHT, Hex(0x0a0c3c), Hex(0x142c78));
    // Ten faint ovals lie over each other at the centre, where layers of 0.05 add up to about 0.4.
    for (float radius = 20; radius < 110; radius += 9) {
        picture.Oval({70, 60}, {radius * 1.3f, radius}, Hex(0xa030e0, 0.05f));
        picture.Oval({270, 160}, {radius * 1.2f, radius}, Hex(0x10c8e0, 0.04f));
    }
    DrawStars(picture, 60, Picture::HEIGHT, Vec2(1.3f), phase);
    picture.At({262, 52}, -0.35f, 1, [&] {
        picture.Oval({0, 0}, {50, 10}, Hex(0xffd8a0, 0.5f));
        picture.Disc({0, 0}, 27, Hex(0xb8506a));
        picture.Disc({-3, -3}, 23, Hex(0xf08a5c));
        // Painted after the planet, this is the part of the ring that passes in front of it.
        picture.Polygon({{-40, 1}, {0, 5}, {40, 1}, {30, 7}, {0, 10}, {-30, 7}}, Hex(0xf0c8a0));
    });
    DrawStars(picture, 16, Picture::HEIGHT, {1.3f, 8}, 6 * phase);
}

void DrawSaucer(Picture& picture, Color color) {
    picture.Disc({0, -4}, 7, Hex(0xc8f8ff));
    picture.Oval({0, 2}, {17, 6.5f}, color.Shaded(0.6f));
    picture.Oval({0, 0}, {17, 5}, color);
    for (const float x : {-9.0f, 0.0f, 9.0f}) {
        picture.Disc({x, 1}, 1.8f, WHITE);
    }
}

void DrawShip(Picture& picture, float flicker) {
    picture.Mirrored([&] {
        picture.Polygon({{2, 12}, {9, 12}, {5.5f, 27 + 4 * flicker}}, Hex(0xffa62b));
        picture.Polygon({{0, -6}, {21, 7}, {21, 14}, {0, 10}}, Hex(0x3c8cff));
        picture.Box({18, -3}, {3.5f, 17}, Hex(0xff4a5a));
        picture.Polygon({{0, -21}, {6, -6}, {8, 13}, {0, 13}}, Hex(0xeef4ff));
    });
    picture.Oval({0, -3}, {3, 6}, Hex(0x14c8f0));
}

} // namespace

void DrawSpaceShooter(Picture& picture, float phase) {
    DrawSpace(picture, phase);

    for (float shot = 0; shot < SHOT_COUNT; ++shot) {
        const float fired = shot / SHOT_COUNT;
        // At 1800 units a loop, shots are 37.5 apart and leave the top after about 0.07 of the
        // loop.
        const Vec2 nose(ShipX(fired), SHIP_Y - 22 - 1800 * glm::fract(phase - fired));
        picture.RoundBox(nose - Vec2(4, 9), {8, 18}, 4, Hex(0x40ffd0, 0.35f));
        picture.RoundBox(nose - Vec2(1.5f, 7), {3, 14}, 1.5f, Hex(0xd0fff4));
    }

    // Each enemy weaves down to just where one of the shots will be.
    constexpr std::array COLORS{Hex(0x7dff4a), Hex(0xff4fb0), Hex(0xffd028)};
    for (int enemy = 0; enemy < ENEMY_COUNT; ++enemy) {
        // This is the moment of shot 4 * enemy, so SHOT_COUNT has to stay a multiple of
        // ENEMY_COUNT.
        const float fired = static_cast<float>(enemy) / ENEMY_COUNT;
        const float hitY = 55 + 35 * Scattered(enemy).y;
        // The two halves keep the result between -0.5 and 0.5, even across the loop's end. If
        // enemy 0 has a hitY of 74, its shot flies for 54 / 1800 = 0.03, so at phase 0.98 there is
        // 0.05 left.
        const float untilHit = 0.5f - glm::fract(phase - fired - (SHIP_Y - 22 - hitY) / 1800 + 0.5f);
        const Vec2 hit(ShipX(fired), hitY);
        if (untilHit > 0) {
            // At 0.5 the saucer is 115 above its hit and so appears out of sight; both offsets
            // shrink to nothing at the hit.
            picture.At(hit + Vec2(30 * Swing(4 * untilHit), -230 * untilHit), 0.25f * Swing(4 * untilHit + 0.25f), 1,
                       [&] { DrawSaucer(picture, COLORS[enemy % 3]); });
        }
        // Before the hit the age is negative, so nothing is drawn.
        DrawExplosion(picture, hit, 24, -untilHit / 0.075f);
    }

    // The ship leans with its sideways speed: at phase 0 it moves 11.9 in the next 0.01, which
    // gives 0.24 radians.
    const float bank = (ShipX(phase + 0.01f) - ShipX(phase)) / 50;
    picture.At({ShipX(phase), SHIP_Y}, bank, 1, [&] { DrawShip(picture, Swing(53 * phase)); });
    picture.Number({9, 9}, 48200 + 150 * static_cast<int>(phase * ENEMY_COUNT), 6, 2.5f, WHITE);
    DrawMeter(picture, {10, 166}, 56, 0.75f, Hex(0x40ffd0));
}

} // namespace bake
