/*
 * Draws three tanks that circle a pond, each shooting at the one ahead of it. TankAt gives a
 * team's place at any phase, and headings, aims, tread marks and shells are worked out from it, so
 * a change to the path carries over to them. The ground comes first, then the tanks, then a dark
 * bar along the top, and last the shots and the meters, which must lie over that bar.
 */
#include "tools/bake/video/Clips.h"
#include "tools/bake/video/Motifs.h"

#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr Vec2 MIDDLE{160, 94};
constexpr std::array TEAMS{Hex(0x2a7cff), Hex(0xf0383c), Hex(0x2cb84c)};
constexpr float SHOTS_EACH = 4;
/// Of the time between two shots.
constexpr float FLIGHT = 0.25f;

/// The tanks chase each other around the pond.
Vec2 TankAt(int team, float phase) {
    // The teams are a third of a lap apart, and the last term lets the gaps between them widen and
    // narrow. It swings twice in a loop, so the path still closes.
    const float lap =
        phase + static_cast<float>(team) / TEAMS.size() + 0.025f * Swing(2 * phase + 0.3f * static_cast<float>(team));
    return MIDDLE + Vec2(108 * Swing(lap + 0.25f), 54 * Swing(lap));
}

float HeadingOf(Vec2 direction) {
    // As y grows downward, the angle grows clockwise from the right, which is how At turns things.
    return std::atan2(direction.y, direction.x);
}

void DrawCrate(Picture& picture) {
    picture.Box({-7, -7}, Vec2(20), BLACK.WithAlpha(0.2f));
    picture.Box({-10, -10}, Vec2(20), Hex(0x8a5228));
    picture.Box({-7.5f, -7.5f}, Vec2(15), Hex(0xc88844));
    picture.Mirrored([&] { picture.Line({-8, -8}, {8, 8}, 2.5f, Hex(0x8a5228)); });
}

void DrawBush(Picture& picture) {
    picture.Disc({3, 4}, 15, BLACK.WithAlpha(0.2f));
    for (float leaf = 0; leaf < 6; ++leaf) {
        picture.At({0, 0}, leaf * PI / 3, 1, [&] { picture.Disc({8, 0}, 7.5f, Hex(0x2c8a44)); });
    }
    picture.Disc({-2, -2}, 8, Hex(0x54b858));
}

void DrawGround(Picture& picture, float phase) {
    for (int tile = 0; tile < 16 * 9; ++tile) {
        // Adding the row shifts the pattern by one tile in each row; with 16 tiles to a row, the
        // tile's number alone would give stripes.
        picture.Box(Vec2(tile % 16, tile / 16) * 20.0f, Vec2(20), Hex((tile + tile / 16) % 2 ? 0xf0c878 : 0xe8bc68));
    }
    for (float mark = 0; mark < 1; mark += 1.0f / 90) {
        const Vec2 along = TankAt(0, mark + 0.01f) - TankAt(0, mark);
        // Mirrored flips x, so the quarter turn lays x across the path. The marks then fall on
        // both sides, 8 to 14 from the middle, under the tracks at 7 to 14.
        picture.At(TankAt(0, mark), HeadingOf(along) + PI / 2, 1, [&] {
            picture.Mirrored([&] { picture.Box({8, 0}, {6, 2.5f}, Hex(0xc89850)); });
        });
    }
    picture.Oval(MIDDLE, {56, 27}, Hex(0x78c050));
    picture.Oval(MIDDLE, {46, 20}, Hex(0x24a8e0));
    picture.Oval(MIDDLE, Vec2(34, 13) * (1 + 0.08f * Swing(4 * phase)), Hex(0x5cd0f4));
    for (const Vec2 place : {Vec2(18, 44), Vec2(300, 160), Vec2(278, 167), Vec2(24, 162)}) {
        picture.At(place, Scattered(static_cast<int>(place.x)).x, 1, [&] { DrawCrate(picture); });
    }
    for (const Vec2 place : {Vec2(300, 36), Vec2(6, 134), Vec2(52, 176), Vec2(318, 62), Vec2(118, 84)}) {
        picture.At(place, place.x, 1, [&] { DrawBush(picture); });
    }
}

void DrawTank(Picture& picture, Vec2 position, float heading, float aim, Color color) {
    // The offset is added before the turn, so the shadow falls the same way whatever the heading.
    picture.At(position + 3.0f, heading, 1, [&] { picture.RoundBox({-18, -14}, {36, 28}, 4, BLACK.WithAlpha(0.22f)); });
    picture.At(position, heading, 1, [&] {
        for (const float y : {-14.0f, 7.0f}) {
            picture.RoundBox({-18, y}, {36, 7}, 3, Hex(0x30303c));
        }
        picture.RoundBox({-15, -9}, {30, 18}, 3, color.Shaded(0.75f));
    });
    picture.At(position, aim, 1, [&] {
        picture.Box({0, -2.5f}, {25, 5}, color.Shaded(0.55f));
        picture.Box({22, -3.5f}, {5, 7}, Hex(0x30303c));
        picture.Disc({0, 0}, 9, color);
        picture.Disc({-2, 0}, 3.5f, WHITE.WithAlpha(0.7f));
    });
}

} // namespace

void DrawTankArena(Picture& picture, float phase) {
    DrawGround(picture, phase);
    for (int team = 0; team < 3; ++team) {
        const Vec2 position = TankAt(team, phase);
        // The hull points to where the tank will be 0.01 later, while the turret points at the
        // next team's tank.
        DrawTank(picture, position, HeadingOf(TankAt(team, phase + 0.01f) - position),
                 HeadingOf(TankAt((team + 1) % 3, phase) - position), TEAMS[team]);
    }
    picture.Box({0, 0}, {Picture::WIDTH, 17}, Hex(0x30241c, 0.85f));

    for (int team = 0; team < 3; ++team) {
        const auto turn = static_cast<float>(team);
        // Each team fires four times in a loop, a third of an interval after another, so the shots
        // do not coincide.
        const float since = glm::fract(phase * SHOTS_EACH + turn / 3);
        // Both places are those of this moment, not of the firing, so the shell follows the moving
        // tanks and ends right at its target.
        const Vec2 from = TankAt(team, phase);
        const Vec2 to = TankAt((team + 1) % 3, phase);
        const Vec2 direction = glm::normalize(to - from);
        const Vec2 muzzle = from + direction * 30.0f;
        DrawExplosion(picture, muzzle, 8, since / 0.1f);
        if (since < FLIGHT) {
            const Vec2 shell = glm::mix(muzzle, to, since / FLIGHT);
            picture.Line(shell - direction * 16.0f, shell, 3, WHITE.WithAlpha(0.7f));
            picture.Disc(shell, 3.5f, Hex(0xff5a1a));
        }
        // During the flight the age is negative and nothing is drawn; the blast then lasts from
        // 0.25 to 0.53 of the interval.
        DrawExplosion(picture, to, 22, (since - FLIGHT) / 0.28f);
        DrawMeter(picture, {14 + 102 * turn, 6}, 88, 0.6f + 0.3f * Swing(phase + turn / 3), TEAMS[team]);
    }
}

} // namespace bake
