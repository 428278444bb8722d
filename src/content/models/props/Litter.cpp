/*
 * Builds the rubbish that customers leave on the floor and on desks. Small helpers make paper
 * balls, puddles, crushed cans and crumbs around their own origin, and the public functions turn
 * and place them on y = 0. Flat things lie a few thousandths above that plane, so that they don't
 * coincide with the surface below. The shapes come out the same on each run, since even the
 * scattered crumbs use a fixed seed.
 */
#include "content/models/props/Litter.h"

#include "content/models/Palette.h"
#include "content/models/kit/Model.h"
#include "engine/math/RandomGenerator.h"

#include <cmath>

namespace content {

using namespace palette;

namespace {

Model PaperBall(float radius, Color color) {
    Model ball;
    ball.Sphere(radius, color, 5).Turn({30, 0, 20}).On(0, 0, 0);
    // The cube's corners reach 1.08 times the radius while its faces stay inside the ball, so just
    // the corners poke out as creases.
    ball.Box(Vec3(radius * 1.25f), color.Shaded(0.88f)).Turn({40, 25, 35}).On(0, 0, 0);
    return ball;
}

Model Puddle(float radius, Color color) {
    // Stops at 337.5 degrees because the polygon closes itself; a point at 360 would repeat the
    // first.
    std::vector<Vec2> outline = Arc({0, 0}, radius, 0, 337.5f, 15);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float turn = static_cast<float>(i) * engine::PI / 8;
        // Waves the edge in and out: the factor is 0.95 at 0 degrees and 0.59 at 90. Whole
        // multiples of the angle make the waves meet where the outline closes.
        outline[i] *= 0.85f + 0.16f * std::sin(3 * turn) + 0.1f * std::cos(2 * turn);
    }
    Model puddle;
    puddle.Polygon(outline, color).Pitch(90).At(0, 0.002f, 0);
    puddle.Disc(radius * 0.16f, color, 6).Pitch(90).At(radius * 1.15f, 0.002f, -radius * 0.45f);
    return puddle;
}

/// Lying along x, with its top toward +x.
Model CrushedCan(Color color) {
    Model upright;
    upright.Lathe({{0.04f, 0}, {0.042f, 0.04f}, {0.031f, 0.065f}, {0.042f, 0.09f}, {0.04f, 0.125f}}, color, 8)
        .Smooth(50);
    upright.Cylinder(0.043f, 0.014f, WHITE).At(0, 0.103f, 0).Smooth(50);
    upright.Cone(0.04f, 0.032f, 0.012f, STEEL).On(0, 0.125f, 0);
    upright.Disc(0.012f, BLACK, 5).Pitch(90).At(0.012f, 0.138f, 0);
    Model can;
    // Rolled before it is set down, so that its side rests on the floor. The shift by -0.07 brings
    // its middle close to the origin.
    can.Add(upright).Roll(-90).On(-0.07f, 0, 0);
    return can;
}

void AddCrumbs(Model& model, Vec3 centre, Vec2 reach, int count, Color color) {
    // The count is the seed, so two calls with the same count and reach scatter alike. The order
    // of the draws matters as well: changing it moves the crumbs.
    engine::RandomGenerator scatter(static_cast<std::uint64_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vec3 offset{scatter.Range(-reach.x, reach.x), 0, scatter.Range(-reach.y, reach.y)};
        const float size = scatter.Range(0.012f, 0.024f);
        // A cone with three sides looks the same again after 120 degrees, so a larger turn would
        // add nothing.
        model.Cone(size, 0, size * 0.7f, color, 3).Yaw(scatter.Range(0.0f, 120.0f)).On(0, 0, 0).At(centre + offset);
    }
}

} // namespace

MeshPtr PaperLitterModel() {
    Model litter;
    litter.Quad({0.2f, 0.27f}, CREAM).Pitch(90).Yaw(25).At(0.04f, 0.002f, 0);
    // The lines are ruled on an upright sheet and then take the same turns as the paper, just
    // above it.
    litter.Quad({0.14f, 0.008f}, GREY)
        .At(0, -0.09f, 0)
        .Repeat(6, {0, 0.034f, 0})
        .Pitch(90)
        .Yaw(25)
        .At(0.04f, 0.004f, 0);
    litter.Add(PaperBall(0.065f, WHITE)).At(-0.12f, 0, 0.06f);
    litter.Add(PaperBall(0.05f, YELLOW)).Yaw(70).At(0.17f, 0, -0.1f);
    litter.Add(PaperBall(0.045f, WHITE)).Yaw(160).At(-0.08f, 0, -0.15f);
    return litter.Build();
}

MeshPtr SpilledCanModel() {
    Model litter;
    litter.Add(Puddle(0.17f, BROWN)).At(0.07f, 0, 0);
    litter.Add(CrushedCan(RED)).Scale(1.2f).At(-0.11f, 0, 0);
    litter.Add(CrushedCan(LIME)).Yaw(115).At(-0.08f, 0, 0.18f);
    return litter.Build();
}

MeshPtr PizzaLitterModel() {
    Model lid;
    // The lid ends at z = 0, its hinge, so the pitch swings it about that edge before it moves to
    // the box's rear rim at 0.16.
    lid.Span({-0.16f, 0, -0.32f}, {0.16f, 0.006f, 0}, CREAM);
    lid.Ring(0.07f, 0.1f, RED).Pitch(90).At(0, 0.007f, -0.16f);

    Model slice;
    // The tip is at the origin, so the slice later turns about its tip.
    slice.Extrude({{0, 0}, {-0.06f, 0.17f}, {0.06f, 0.17f}}, 0.01f, YELLOW).Pitch(90);
    slice.Rod({-0.065f, 0.003f, 0.175f}, {0.065f, 0.003f, 0.175f}, 0.014f, WOOD_LIGHT, 5);
    slice.Disc(0.016f, RED, 6).Pitch(90).At(-0.008f, 0.006f, 0.08f).Repeat(2, {0.028f, 0, 0.05f});

    Model litter;
    litter.Box({0.32f, 0.03f, 0.32f}, CREAM).On(0, 0, 0);
    litter.Quad({0.3f, 0.3f}, CARDBOARD).Pitch(90).At(0, 0.031f, 0);
    litter.Add(lid).Pitch(48).At(0, 0.03f, 0.16f);
    litter.Add(slice).Yaw(140).At(-0.06f, 0.038f, 0.02f);
    AddCrumbs(litter, {0.05f, 0, -0.23f}, {0.16f, 0.05f}, 6, WOOD_LIGHT);
    return litter.Build();
}

MeshPtr DeskMessModel() {
    // Built on the first call and shared by every later one.
    static const MeshPtr MESH = [] {
        Model mess;
        mess.Add(Puddle(0.14f, WOOD_DARK)).At(-0.44f, 0, -0.16f);
        mess.Add(CrushedCan(RED)).Yaw(20).At(-0.6f, 0, -0.1f);
        mess.Add(PaperBall(0.045f, WHITE)).At(-0.34f, 0, 0.0f);
        mess.Add(PaperBall(0.04f, CREAM)).Yaw(90).At(0.55f, 0, -0.24f);
        mess.TaperedBox({0.11f, 0.15f}, {0.07f, 0.08f}, 0.025f, YELLOW).Yaw(35).On(0.68f, 0, -0.23f);
        mess.Ring(0.035f, 0.044f, WOOD_DARK).Pitch(90).At(-0.7f, 0.002f, -0.26f);
        AddCrumbs(mess, {0.1f, 0, -0.315f}, {0.55f, 0.02f}, 11, YELLOW);
        AddCrumbs(mess, {0, 0, -0.06f}, {0.3f, 0.04f}, 8, WOOD_LIGHT);
        return mess.Build();
    }();
    return MESH;
}

} // namespace content
