/*
 * Builds the symbols that stand for something in the club: an hourglass, an angry face, the
 * instructor's bust, and the arrow, ring and frame that mark places. The faces look towards -z, so
 * their details are layered at ever smaller z. The arrow and the ring are built once and shared.
 * The others are built anew on each call, so a caller should keep the result.
 */
#include "content/models/Emblems.h"

#include "content/models/Palette.h"
#include "content/models/kit/Model.h"

namespace content::emblems {

using namespace palette;

MeshPtr Hourglass() {
    Model glass;
    glass.Lathe({{0.3f, -0.42f}, {0.29f, -0.26f}, {0.06f, 0}, {0.29f, 0.26f}, {0.3f, 0.42f}}, SKY, 16).Smooth();
    glass.Polygon({{-0.2f, 0.22f}, {0.2f, 0.22f}, {0, -0.02f}}, YELLOW).At(0, 0, -0.31f);
    glass.Polygon({{-0.25f, -0.4f}, {0, -0.2f}, {0.25f, -0.4f}}, YELLOW).At(0, 0, -0.31f);
    // One slab at y = -0.46 and its copy 0.92 higher, which closes the glass at both ends.
    glass.BevelBox({0.8f, 0.12f, 0.7f}, 0.04f, PURPLE).At(0, -0.46f, 0).Repeat(2, {0, 0.92f, 0});
    return glass.Build();
}

MeshPtr AngryFace() {
    // Just in front of the head, whose surface comes as far as z = -0.2.
    constexpr float FRONT = -0.21f;
    Model face;
    face.Ellipsoid({0.5f, 0.5f, 0.2f}, ORANGE, 24).FadeUp(RED).Smooth();
    face.Disc(0.065f, BLACK).At(0.18f, 0.03f, FRONT).MirrorX();
    face.Stroke({{0.06f, 0.1f}, {0.32f, 0.24f}}, 0.07f, BLACK).At(0, 0, FRONT).MirrorX();
    face.Stroke(Arc({0, -0.38f}, 0.24f, 35, 145, 8), 0.065f, BLACK).At(0, 0, FRONT);
    return face.Build();
}

MeshPtr InstructorBust() {
    constexpr Color SKIN = Color::Hex(0xF0B98F);
    // The head is 0.44 deep, so its front is at -0.22. Details begin 0.002 before it, and each
    // further layer adds another 0.002, or they would flicker against each other.
    constexpr float FACE = -0.222f;
    Model bust;
    bust.BevelBox({0.66f, 0.24f, 0.34f}, 0.09f, TEAL).At(0, -0.38f, 0);
    bust.Torus(0.13f, 0.045f, TEAL.Shaded(0.75f)).At(0, -0.255f, 0);
    bust.Cylinder(0.09f, 0.14f, SKIN.Shaded(0.88f)).At(0, -0.24f, 0);
    bust.BevelBox({0.46f, 0.46f, 0.44f}, 0.08f, SKIN);

    bust.BevelBox({0.5f, 0.17f, 0.48f}, 0.07f, BROWN).At(0, 0.21f, 0.005f);
    bust.BevelBox({0.3f, 0.1f, 0.1f}, 0.035f, BROWN).Roll(12).At(-0.07f, 0.17f, -0.215f);
    bust.Disc(0.052f, WHITE).At(0.095f, 0.015f, FACE).MirrorX();
    bust.Disc(0.033f, BLACK).At(0.09f, 0.012f, FACE - 0.002f).MirrorX();
    // Repeated instead of mirrored, so that both glints lie on the same side of their pupils: 0.01
    // to the right of -0.09 and of 0.09.
    bust.Disc(0.011f, WHITE).At(-0.08f, 0.024f, FACE - 0.004f).Repeat(2, {0.18f, 0, 0});
    bust.Stroke({{0.05f, 0.092f}, {0.1f, 0.102f}, {0.145f, 0.088f}}, 0.018f, BROWN).At(0, 0, FACE).MirrorX();
    bust.BevelBox({0.055f, 0.05f, 0.05f}, 0.015f, SKIN.Shaded(0.92f)).At(0, -0.04f, FACE);
    bust.Polygon(Arc({0, -0.088f}, 0.075f, 180, 360, 8), PLUM).Scale({1, 0.9f, 1}).At(0, 0, FACE);
    bust.Quad({0.115f, 0.02f}, WHITE).At(0, -0.092f, FACE - 0.002f);

    bust.Tube(Upright(Arc({0, 0.04f}, 0.29f, 0, 180, 8)), 0.028f, CHARCOAL, 6);
    bust.Cylinder(0.11f, 0.08f, CHARCOAL, 10).Roll(90).At(0.265f, 0, 0).MirrorX();
    bust.Cylinder(0.07f, 0.02f, NEON_MAGENTA, 10).Roll(90).At(0.31f, 0, 0).MirrorX().Glow();
    bust.Tube({{0.27f, -0.05f, -0.06f}, {0.25f, -0.14f, -0.22f}, {0.14f, -0.16f, -0.28f}}, 0.012f, CHARCOAL);
    bust.Sphere(0.03f, CHARCOAL).At(0.13f, -0.16f, -0.28f);
    return bust.Build();
}

MeshPtr MarkerArrow() {
    static const MeshPtr mesh = [] {
        Model arrow;
        // Turned over so that the tip points down. The shaft begins at 0.2, which is the height of
        // the cone.
        arrow.Cone(0.14f, 0, 0.2f, NEON_GREEN, 6).Roll(180).On(0, 0, 0).FadeUp(GREEN).Glow(1);
        arrow.Cylinder(0.055f, 0.2f, GREEN, 6).On(0, 0.2f, 0).FadeUp(NEON_GREEN).Glow(1);
        return arrow.Build();
    }();
    return mesh;
}

namespace {
constexpr float MARKER_LINE = 0.06f; ///< metres
}

MeshPtr MarkerRing() {
    static const MeshPtr mesh = [] {
        Model ring;
        ring.Ring(0.5f, 0.5f + MARKER_LINE, NEON_GREEN, 28).Pitch(90).Glow(1);
        return ring.Build();
    }();
    return mesh;
}

// Outlines a rectangle with rounded corners, lying flat. For a size of (2, 1), `inner` is (0.7,
// 0.2), and the first corner runs from (1, 0.2) to (0.7, 0.5), so the line follows the edge of the
// size asked for. Both sides must be at least 0.6, twice the corner's radius, or the corners cross
// over.
MeshPtr MarkerFrame(Vec2 size) {
    constexpr float CORNER = 0.3f;
    const Vec2 inner = size / 2.0f - CORNER;
    std::vector<Vec2> path;
    // Goes round in one direction, each arc starting 90 degrees after the last. The straight sides
    // are simply the steps from the end of one arc to the start of the next.
    for (const auto& [corner, from] : {std::pair{Vec2(1, 1), 0.0f}, {{-1, 1}, 90}, {{-1, -1}, 180}, {{1, -1}, 270}}) {
        const std::vector<Vec2> arc = Arc(inner * corner, CORNER, from, from + 90, 4);
        path.insert(path.end(), arc.begin(), arc.end());
    }
    // Returns to the first point, which draws the last side.
    path.push_back(path.front());
    Model frame;
    frame.Stroke(path, MARKER_LINE, NEON_GREEN).Pitch(90).Glow(1);
    return frame.Build();
}

} // namespace content::emblems
