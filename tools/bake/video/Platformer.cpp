/*
 * Draws a side-scrolling clip in which the hero keeps his place across the picture while the level
 * slides left under him. FootingAt gives the height of his path anywhere in the level; he follows
 * it and the coins hang 20 above it, so a changed path takes the coins along. Backdrop, level and
 * swings go through whole repeats while the phase runs from 0 to 1, so that the motion closes into
 * a loop.
 */
#include "tools/bake/video/Clips.h"
#include "tools/bake/video/Motifs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

/// The level repeats after this length, and has an island in each quarter.
constexpr float LEVEL = 880;
constexpr float STRETCH = LEVEL / 4;
constexpr float ISLAND = 158;
// The fifth repeats the first, so that the leap from the last island can look up where it lands
// when the level starts over.
constexpr std::array<float, 5> ISLAND_TOPS{140, 122, 146, 128, 140};
constexpr float HERO_X = 105;
constexpr float SLIME_X = 78;

struct Footing {
    float y;
    bool airborne;
};

/// The hero hops over each island's slime, and leaps from its end to the next.
Footing FootingAt(float x) {
    const int island = static_cast<int>(x / STRETCH) % 4;
    const float along = std::fmod(x, STRETCH);
    const auto arc = [](float share, float height) { return 4 * height * share * (1 - share); };
    // The leap starts 8 before the island's end, at 150, and lands at 220. At 185 it is half done,
    // so between tops of 140 and 122 the hero is at 131 - 48 = 83; y grows downward, hence the
    // minus.
    if (const float leap = (along - ISLAND + 8) / (STRETCH - ISLAND + 8); leap > 0) {
        return {glm::mix(ISLAND_TOPS[island], ISLAND_TOPS[island + 1], leap) - arc(leap, 48), true};
    }
    // The hop runs from 42 to 114, with its peak of 36 right over the slime at 78.
    if (const float hop = (along - SLIME_X + 36) / 72; hop > 0 && hop < 1) {
        return {ISLAND_TOPS[island] - arc(hop, 36), true};
    }
    return {ISLAND_TOPS[island], false};
}

/// Draws a thing every `gap` across the picture, moved left by that many gaps.
void Repeat(Picture& picture, float gap, float scrolled, const std::function<void()>& draw) {
    // Starts one to two gaps left of the picture, because a thing may reach further than its gap,
    // as the mountains do with 210 against 190.
    for (float x = -gap * (1 + glm::fract(scrolled)); x < Picture::WIDTH + gap; x += gap) {
        picture.At({x, 0}, 0, 1, draw);
    }
}

void DrawBackdrop(Picture& picture, float phase) {
    picture.Gradient(0, Picture::HEIGHT, Hex(0x2f9bff), Hex(0xc8f2ff));
    picture.Disc({262, 34}, 24, Hex(0xfff6b0, 0.35f));
    picture.Disc({262, 34}, 16, Hex(0xfff2a0));
    Repeat(picture, 190, phase, [&] {
        picture.RoundBox({20, 42}, {58, 14}, 7, WHITE);
        picture.Disc({42, 42}, 11, WHITE);
        picture.Disc({58, 44}, 8, WHITE);
        picture.Polygon({{40, 165}, {125, 62}, {210, 165}}, Hex(0x7fa8ee));
        picture.Polygon({{107, 84}, {125, 62}, {143, 84}, {132, 80}, {125, 88}, {117, 80}}, Hex(0xf0f8ff));
    });
    // The hills move 300 in a loop against the mountains' 190 and the level's 880, which makes
    // them look nearer than the one and farther than the other.
    Repeat(picture, 150, 2 * phase, [&] {
        picture.Oval({40, 175}, {70, 62}, Hex(0x62cfa0));
        picture.Oval({115, 180}, {55, 52}, Hex(0x4cbc94));
    });
    picture.Gradient(164, Picture::HEIGHT, Hex(0x48c4f4), Hex(0x1a78dc));
}

void DrawIsland(Picture& picture, float phase) {
    picture.Box({124, -30}, {6, 30}, Hex(0x7a4a2a));
    picture.Disc({127, -42}, 19, Hex(0x1f9a4a));
    picture.Disc({121, -47}, 11, Hex(0x3cbc58));
    picture.Box({-8, 0}, {ISLAND + 8, 70}, Hex(0xb0683a));
    for (int i = 0; i < 12; ++i) {
        picture.RoundBox(Vec2(13 * i - 4, 14 + 30 * Scattered(i).y), {8, 5}, 2, Hex(0x8c4c2c));
    }
    picture.RoundBox({-11, -1}, {ISLAND + 14, 11}, 5, Hex(0x2fa83c));
    picture.RoundBox({-11, -1}, {ISLAND + 14, 6}, 3, Hex(0x78e04a));

    // The slime widens on each side by what it loses in height, and its foot stays at 0.
    const float squash = 1.5f * Swing(12 * phase);
    picture.At({SLIME_X, 0}, 0, 1, [&] {
        picture.RoundBox({-11 - squash, -16 + squash}, {22 + 2 * squash, 16 - squash}, 7, Hex(0xa846e8));
        picture.Mirrored([&] {
            picture.Disc({4.5f, -9}, 3, WHITE);
            picture.Disc({4, -9}, 1.4f, BLACK);
        });
    });
}

/// A little fox with a scarf.
void DrawHero(Picture& picture, float stride) {
    const Color fur = Hex(0xff7a24);
    const Color dark = Hex(0x4a2418);
    picture.At({-6, -11}, 0.4f + 0.25f * stride, 1, [&] {
        picture.Oval({-8, 0}, {9, 4.5f}, fur);
        picture.Oval({-14, 0}, {4, 3}, WHITE);
    });
    for (const float side : {-1.0f, 1.0f}) {
        picture.Line({0, -8}, {7 * side * stride, 0}, 4, dark);
        picture.Polygon({{2 + 5 * side - 4, -27}, {2 + 6 * side, -38}, {2 + 5 * side + 4, -27}}, fur.Shaded(0.85f));
    }
    picture.Oval({0, -12}, {7, 8}, fur);
    picture.Disc({2, -24}, 9, fur);
    picture.Oval({8, -21}, {6.5f, 3.5f}, WHITE);
    picture.Disc({14, -22}, 1.8f, dark);
    picture.Disc({6, -26}, 1.8f, dark);
    picture.Polygon({{8, -17}, {7, -14}, {-5, -15}, {-15, -19 + 2 * stride}, {-5, -18}}, Hex(0x2050e0));
}

void DrawCoin(Picture& picture, Vec2 center, float spin) {
    // The 1.5 keeps a coin from vanishing when it is seen edge-on.
    const Vec2 radii(1.5f + 4.5f * std::abs(Swing(spin)), 6);
    picture.Oval(center, radii, Hex(0xe89010));
    picture.Oval(center, radii * 0.72f, Hex(0xffe040));
}

} // namespace

void DrawPlatformer(Picture& picture, float phase) {
    DrawBackdrop(picture, phase);

    // Starting one whole level in leaves room for an island behind the hero. He goes from 880 to
    // 1760 and the picture shows 105 behind him and 215 ahead, which islands 3 to 9 cover.
    const float heroAt = LEVEL * (1 + phase);
    int coins = 0;
    for (int island = 3; island < 10; ++island) {
        const float start = STRETCH * static_cast<float>(island);
        picture.At({start - heroAt + HERO_X, ISLAND_TOPS[island % 4]}, 0, 1, [&] { DrawIsland(picture, phase); });
        for (const float along : {SLIME_X, 167.0f, 185.0f, 203.0f}) {
            const Vec2 center(start + along - heroAt + HERO_X, FootingAt(start + along).y - 20);
            // A coin is taken once it is within 8 ahead of the hero's middle. Its flash then
            // widens as it scrolls on and has faded after 0.7 of 40, which is 28 units.
            if (const float since = (HERO_X + 8 - center.x) / 40; since < 0) {
                DrawCoin(picture, center, 6 * phase);
            } else {
                picture.Disc(center, 6 + 10 * since, Hex(0xfff8c0, std::max(0.7f - since, 0.0f)));
                // Counts the coins already passed: the 4 of island 3 at phase 0, and 20 just
                // before the loop ends.
                ++coins;
            }
        }
    }
    const Footing footing = FootingAt(heroAt);
    // In the air the stride is held at 1, with the legs apart, instead of swinging.
    picture.At({HERO_X, footing.y}, 0, 1.1f, [&] { DrawHero(picture, footing.airborne ? 1 : Swing(28 * phase)); });

    DrawCoin(picture, {16, 16}, 0.25f);
    picture.Number({27, 9}, coins, 2, 3, WHITE);
    DrawMeter(picture, {62, 14}, 50, 0.8f, Hex(0xff4a6a));
}

} // namespace bake
