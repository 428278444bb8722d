/*
 * Builds glowing signs out of flat paths swept into thin tubes. Bend is the common step: it stands
 * a path of x and y in the plane z = 0, lights it and hands back the shape, so that the caller can
 * go on to move or mirror it. An outline given as a half must start and end at x = 0 to meet its
 * mirror image, and a closed one repeats its first point.
 */
#include "content/models/decor/NeonArt.h"

#include "content/models/Palette.h"

namespace content {

using namespace palette;

namespace {

Shape& Bend(Model& sign, const std::vector<Vec2>& path, Color color, float radius = 0.016f) {
    return sign.Tube(Upright(path), radius, color).Glow();
}

} // namespace

Model LogoNeonModel() {
    Model logo;
    logo.Neon("LAN", 0.5f, NEON_CYAN).At(0.48f, 0.3f, 0);
    logo.Neon("LOUNGE", 0.42f, NEON_MAGENTA).At(0, -0.4f, 0);

    Model network;
    const std::vector<Vec2> screen{
        {-0.12f, -0.08f}, {-0.12f, 0.08f}, {0.12f, 0.08f}, {0.12f, -0.08f}, {-0.12f, -0.08f}};
    Bend(network, screen, NEON_AMBER).At(0, 0.19f, 0);
    Bend(network, screen, NEON_AMBER).At(0.2f, -0.19f, 0).MirrorX();
    // The cable meets the frames at their edges: the lower screens have their tops at -0.19 + 0.08
    // = -0.11, and the upper one has its underside at 0.19 - 0.08 = 0.11.
    Bend(network, {{-0.2f, -0.11f}, {-0.2f, 0}, {0.2f, 0}, {0.2f, -0.11f}}, NEON_AMBER);
    Bend(network, {{0, 0}, {0, 0.11f}}, NEON_AMBER);
    logo.Add(network).At(-0.82f, 0.3f, 0);
    return logo;
}

Model GamepadNeonModel() {
    Model pad;
    Bend(pad,
         {{0, 0.3f},
          {0.22f, 0.3f},
          {0.3f, 0.36f},
          {0.46f, 0.33f},
          {0.57f, 0.15f},
          {0.65f, -0.22f},
          {0.6f, -0.35f},
          {0.47f, -0.38f},
          {0.36f, -0.28f},
          {0.26f, -0.14f},
          {0, -0.14f}},
         NEON_MAGENTA, 0.022f)
        .MirrorX();
    Bend(pad, {{-0.11f, 0}, {0.11f, 0}}, NEON_CYAN, 0.024f).At(-0.34f, 0.1f, 0);
    Bend(pad, {{0, -0.11f}, {0, 0.11f}}, NEON_CYAN, 0.024f).At(-0.34f, 0.1f, 0);
    Bend(pad, {{-0.08f, 0.08f}, {0.08f, 0.08f}}, NEON_CYAN);
    // The order counts: the ball moves out by 0.09, is copied about the z axis at quarter turns,
    // and then the ring of four moves to its place on the right.
    pad.Sphere(0.036f, NEON_AMBER, 6).Glow().At(0.09f, 0, 0).Around(4, engine::FORWARD).At(0.34f, 0.1f, 0);
    return pad;
}

Model DrinkNeonModel() {
    Model cup;
    Bend(cup, {{-0.17f, 0.12f}, {-0.12f, -0.32f}, {0.12f, -0.32f}, {0.17f, 0.12f}}, NEON_AMBER);
    Bend(cup, {{-0.21f, 0.13f}, {0.21f, 0.13f}}, NEON_AMBER);
    Bend(cup, {{0.02f, 0.15f}, {0.06f, 0.3f}, {0.18f, 0.35f}}, NEON_CYAN);
    Bend(cup, {{-0.11f, -0.06f}, {-0.04f, -0.02f}, {0.04f, -0.08f}, {0.11f, -0.04f}}, NEON_RED);
    return cup;
}

Model DoughnutNeonModel() {
    Model doughnut;
    Bend(doughnut, Arc({0, 0}, 0.27f, 0, 360, 14), NEON_MAGENTA);
    Bend(doughnut, Arc({0, 0}, 0.08f, 0, 360, 8), NEON_MAGENTA);
    doughnut.Stroke({{0.15f, -0.025f}, {0.2f, 0.025f}}, 0.02f, WHITE).Glow().Around(7, engine::FORWARD);
    return doughnut;
}

Model CrispsNeonModel() {
    Model bag;
    Bend(bag, {{0, 0.3f}, {0.21f, 0.3f}, {0.18f, 0.2f}, {0.22f, 0}, {0.18f, -0.22f}, {0.21f, -0.32f}, {0, -0.32f}},
         NEON_GREEN)
        .MirrorX();
    Bend(bag, {{-0.18f, 0.2f}, {0.18f, 0.2f}}, NEON_GREEN).Repeat(2, {0, -0.42f, 0});
    // A full turn in three steps gives a triangle, and starting at 80 degrees instead of 90 tips
    // it a little.
    Bend(bag, Arc({0, -0.02f}, 0.11f, 80, 440, 3), NEON_AMBER);
    return bag;
}

Model LightningNeonModel() {
    Model bolt;
    Bend(bolt,
         {{-0.06f, 0.45f},
          {0.2f, 0.45f},
          {0.06f, 0.12f},
          {0.24f, 0.12f},
          {-0.1f, -0.42f},
          {-0.14f, -0.4f},
          {-0.04f, -0.06f},
          {-0.22f, -0.06f},
          {-0.06f, 0.45f}},
         NEON_AMBER, 0.02f);
    return bolt;
}

Model NumberNeonModel(int number, Color color) {
    Model sign;
    // The viewer is at -z, so the plate, which fills z = 0.02 to 0.04, lies behind the tubes.
    sign.Cylinder(0.25f, 0.02f, NIGHT, 6).Pitch(90).At(0, 0, 0.03f);
    Bend(sign, Arc({0, 0}, 0.215f, 0, 360, 6), color, 0.012f);
    sign.Neon(std::to_string(number), 0.21f, WHITE);
    return sign;
}

} // namespace content
