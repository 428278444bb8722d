/*
 * Paints a still picture of a computer desktop from back to front: sky, stars, two ridges, a
 * glowing emblem, then the task bar and the program icons. Later shapes cover earlier ones, so the
 * order of the calls matters. Positions are fixed, with y growing downwards.
 */
#include "tools/bake/video/Clips.h"
#include "tools/bake/video/Motifs.h"

#include <array>
#include <vector>

namespace bake {
namespace {

constexpr Color CYAN = Hex(0x4ae6ff);
constexpr Color MAGENTA = Hex(0xff54c0);
constexpr Color NIGHT = Hex(0x151040);
constexpr std::array PROGRAMS{Hex(0xffb030), MAGENTA, Hex(0x58dc70), CYAN};

// Uses 13 seeds in a row, so the ridges at 10 and 40 share none.
void DrawRidge(Picture& picture, int seed, float foot, float height, Color color) {
    std::vector<Vec2> outline{{Picture::WIDTH, Picture::HEIGHT}, {0, Picture::HEIGHT}};
    for (int i = 0; i <= 12; ++i) {
        // Odd points are lifted by a further 0.55, which makes peaks and valleys take turns.
        const float rise = (i % 2 ? 0.55f : 0) + 0.45f * Scattered(seed + i).x;
        outline.emplace_back(Picture::WIDTH * static_cast<float>(i) / 12, foot - height * rise);
    }
    picture.Polygon(outline, color);
}

void DrawGamepad(Picture& picture) {
    picture.Mirrored([&] {
        picture.RoundBox({-10, -16}, {42, 27}, 12, WHITE);
        picture.At({23, 4}, -0.3f, 1, [&] { picture.RoundBox({-10, -16}, {21, 37}, 10, WHITE); });
    });
    // The cross centres on (-18, -3) and the pair of buttons on (18, -3). The two sides differ, so
    // they stay out of the mirrored part.
    picture.RoundBox({-26, -5.5f}, {16, 5}, 1, NIGHT);
    picture.RoundBox({-20.5f, -11}, {5, 16}, 1, NIGHT);
    picture.Disc({14, 0}, 3.6f, MAGENTA);
    picture.Disc({22, -6}, 3.6f, CYAN.Shaded(0.8f));
}

} // namespace

void DrawDesktop(Picture& picture) {
    picture.Gradient(0, 80, Hex(0x1c1c78), Hex(0x3c58d8));
    // Starts in the colour the upper gradient ends in, so that no seam shows.
    picture.Gradient(80, Picture::HEIGHT, Hex(0x3c58d8), Hex(0x70f0f0));
    DrawStars(picture, 50, 90, Vec2(0.9f));
    DrawRidge(picture, 10, 142, 36, Hex(0x5048c0));
    DrawRidge(picture, 40, 162, 30, Hex(0x2c2484));

    const Vec2 emblem(160, 72);
    // Six faint discs, from 62 down to 47, overlap more and more towards the ring, so the glow
    // thickens inwards.
    for (float radius = 62; radius > 46; radius -= 3) {
        picture.Disc(emblem, radius, MAGENTA.WithAlpha(0.08f));
    }
    picture.Disc(emblem, 47, MAGENTA);
    picture.Disc(emblem, 43.5f, NIGHT);
    picture.At(emblem - Vec2(0, 2), 0, 0.9f, [&] { DrawGamepad(picture); });

    picture.Box({0, 165}, {Picture::WIDTH, 15}, NIGHT.WithAlpha(0.92f));
    picture.Disc({11, 172.5f}, 4.5f, CYAN);
    picture.Number({292, 169}, 2130, 4, 1.4f, WHITE);
    float place = 0;
    for (const Color color : PROGRAMS) {
        picture.RoundBox({24 + 14 * place, 168}, Vec2(9), 2, color);
        // The icons sit at 19, 50, 81 and 112; a sixth program would run into the task bar at 165.
        picture.At({20, 19 + 31 * place}, 0, 1, [&] {
            picture.RoundBox(Vec2(-9), Vec2(18), 4, color);
            picture.Polygon({{-3, -5}, {5, 0}, {-3, 5}}, NIGHT);
            picture.RoundBox({-8, 12}, {16, 2.4f}, 1.2f, WHITE.WithAlpha(0.8f));
        });
        ++place;
    }
}

} // namespace bake
