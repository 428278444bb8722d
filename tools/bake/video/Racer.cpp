/*
 * Draws a drive toward a sunset, with perspective worked out from a depth along the road. OnRoad
 * turns a side position and a depth into a place in the picture; the road, palms and cars all use
 * it and so follow the same bend. Painting goes from far to near, with the sky first and the road
 * over its lower part. Swings, bands and palms go through whole cycles as the phase runs from 0 to
 * 1, so the clip loops.
 */
#include "tools/bake/video/Clips.h"
#include "tools/bake/video/Motifs.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float HORIZON = 86;
/// In units of depth, of which the bottom of the picture is one away.
constexpr float LAP = 48;
constexpr float SIGHT = 12;

float BendAt(float phase) {
    return 70 * Swing(phase) + 25 * Swing(3 * phase);
}

/// Where a point of the road is seen; `across` is -1 and 1 at its edges.
Vec2 OnRoad(float across, float depth, float phase) {
    // At depth 1 a point is at the picture's bottom and the road's edges are 150 from its middle.
    // At depth 2 it is at height 133, with edges 75 out and a quarter of the bend. The depth must
    // not be 0.
    const float nearness = 1 / depth;
    return {160 + BendAt(phase) * (1 - nearness) * (1 - nearness) + across * 150 * nearness,
            HORIZON + (Picture::HEIGHT - HORIZON) * nearness};
}

void DrawSunset(Picture& picture, float phase) {
    picture.Gradient(0, 45, Hex(0x2a1060), Hex(0xc02c8c));
    picture.Gradient(45, HORIZON, Hex(0xc02c8c), Hex(0xffa04a));
    picture.At({160 + 30 * Swing(phase + 0.25f), HORIZON}, 0, 1, [&] {
        // This glow reaches 20 below the horizon, which the road hides because it is painted
        // later.
        picture.Disc({0, -22}, 42, Hex(0xffd060, 0.25f));
        picture.Disc({0, -22}, 34, Hex(0xffe36e));
        for (float stripe = 0; stripe < 4; ++stripe) {
            picture.Box({-35, -27 + 7 * stripe}, {70, 1 + 0.8f * stripe}, Hex(0xf5705c));
        }
        for (int i = -14; i < 14; ++i) {
            const Vec2 size(12, 6 + Scattered(i + 20).x * static_cast<float>(6 + 3 * std::min(std::abs(i), 9)));
            const Vec2 corner(14 * i, -size.y);
            picture.Box(corner, size, Hex(0x3a1670));
            picture.Box(corner + 3.0f, Vec2(2), Hex(0x6ef0ff));
        }
    });
}

void DrawRoad(Picture& picture, float phase) {
    for (float y = HORIZON; y < Picture::HEIGHT; ++y) {
        // The 1 keeps the horizon's own row from dividing by zero; depth runs from 94 there to 1
        // in the last row.
        const float depth = (Picture::HEIGHT - HORIZON) / (y - HORIZON + 1);
        // As the phase is added, a band comes nearer with time, and 48 whole bands pass in a loop.
        const bool light = glm::fract(depth + phase * LAP) < 0.5f;
        const auto strip = [&](float from, float to, Color color) {
            const float left = OnRoad(from, depth, phase).x;
            picture.Box({left, y}, {OnRoad(to, depth, phase).x - left, 1},
                        engine::Lerp(color, Hex(0x8a2c88), depth / (2 * SIGHT)));
        };
        // At depth 94 even 200 is just 319 units from the road's middle, enough to cover the
        // picture's width when the road bends. The strips after it cover its middle in turn.
        strip(-200, 200, Hex(light ? 0x5a1c8c : 0x48157a));
        strip(-1.1f, 1.1f, Hex(light ? 0x35e6ff : 0xff4fb0));
        strip(-1, 1, Hex(light ? 0x2c2848 : 0x262240));
        for (const float lane : {-0.33f, 0.33f}) {
            strip(lane - 0.015f, lane + 0.015f, WHITE.WithAlpha(light ? 1 : 0));
        }
    }
}

void DrawPalm(Picture& picture) {
    const Color color = Hex(0x1c0a40);
    picture.Polygon({{-5, 0}, {5, 0}, {8, -130}, {3, -130}}, color);
    for (float leaf = 0; leaf < 7; ++leaf) {
        // The seven leaves turn from 2.6 to 6.8 radians, a fan over the top whose ends hang about
        // 30 degrees below level.
        picture.At({5, -130}, 2.6f + leaf * 0.7f, 1, [&] {
            picture.Polygon({{0, 0}, {22, -8}, {48, 2}, {22, 4}}, color);
        });
    }
}

void DrawCar(Picture& picture, Color paint) {
    // The shadow stays out of the mirrored part, where its two translucent layers would add up to
    // a darker one.
    picture.Oval({0, 0}, {44, 5}, BLACK.WithAlpha(0.5f));
    picture.Mirrored([&] {
        picture.RoundBox({22, -12}, {14, 13}, 3, Hex(0x0c0a18));
        picture.Polygon({{0, -40}, {20, -40}, {29, -25}, {0, -25}}, paint.Shaded(0.8f));
        picture.Polygon({{0, -37}, {18, -37}, {24, -27}, {0, -27}}, Hex(0x18204a));
        picture.Polygon({{0, -26}, {33, -26}, {38, -18}, {36, -6}, {0, -6}}, paint);
        picture.Box({0, -28}, {37, 3}, paint.Shaded(0.6f));
        picture.Box({0, -20}, {33, 7}, Hex(0x20102c));
        picture.Box({12, -19}, {19, 4}, Hex(0xff3848));
        picture.Box({0, -12}, {7, 4}, WHITE);
        picture.Disc({16, -6}, 2.5f, Hex(0x8af4ff));
    });
}

} // namespace

void DrawRacer(Picture& picture, float phase) {
    DrawSunset(picture, phase);
    DrawRoad(picture, phase);
    // Pairs stand 2 apart, and 24 of them pass in a loop. Going from far to near lets the nearer
    // palms cover the farther.
    for (float passed = glm::fract(phase * LAP / 2) * 2, depth = SIGHT - passed; depth > 0.6f; depth -= 2) {
        for (const float side : {-1.5f, 1.5f}) {
            picture.At(OnRoad(side, depth, phase), 0, 1.2f / depth, [&] { DrawPalm(picture); });
        }
    }

    // A rival is caught up in each half of the lap, on the side that the player has just left.
    const auto drawRival = [&](float ahead, bool first) {
        // The depth shrinks by the same ratio in equal times: 12 at first, about 2.6 halfway and
        // 0.55 at the end, where even the car's roof is just below the picture.
        const float depth = 0.55f * std::pow(SIGHT / 0.55f, ahead);
        picture.At(OnRoad(first ? 0.62f : -0.62f, depth, phase), 0, 1.05f / depth,
                   [&] { DrawCar(picture, Hex(first ? 0x38d8ff : 0x7dff6a)); });
    };
    const float ahead = 1 - glm::fract(2 * phase);
    const auto drawPlayer = [&] {
        picture.At(OnRoad(-0.42f * Swing(phase - 0.15f), 1.1f, phase) + Vec2(0, 0.6f * Swing(40 * phase)),
                   -0.05f * Swing(phase + 0.1f), 1, [&] { DrawCar(picture, Hex(0xffc928)); });
    };
    // At 0.22 the rival's depth is about 1.08, just nearer than the player's 1.1, so from there on
    // it has to be painted over the player.
    if (ahead > 0.22f) {
        drawRival(ahead, phase < 0.5f);
        drawPlayer();
    } else {
        drawPlayer();
        drawRival(ahead, phase < 0.5f);
    }

    picture.Number({264, 9}, static_cast<int>(228 + 24 * Swing(2 * phase)), 3, 4, WHITE);
    DrawMeter(picture, {11, 11}, 70, 0.6f + 0.35f * Swing(phase), Hex(0x35e6ff));
}

} // namespace bake
