/*
 * Builds the meshes of the drinks and snacks on sale from simple solids and flat print. Round
 * goods draw their label flat in a Model of its own, and Wrapped bends the built mesh around the
 * body before it is added; boxes and bags place print straight onto a FRONT plane. That plane lies
 * 0.001 ahead of the body, and overlapping print is stepped another 0.001 toward -z, so that no
 * two layers share a plane. Each function builds a new mesh when called.
 */
#include "content/models/products/ProductModels.h"

#include "content/models/Palette.h"
#include "content/models/kit/Model.h"

#include <cmath>

namespace content {

using namespace palette;

namespace {

/// Bends flat print around an upright cylinder. The nearer to the viewer a shape is, the further out it lies.
MeshPtr Wrapped(const Model& print, float radius) {
    // Build hands out a shared mesh that can't be changed, so the bending works on a copy.
    engine::Mesh mesh = *print.Build();
    for (engine::Vertex& vertex : mesh.vertices) {
        // Taking x as a length of arc keeps the print's width: at radius 0.047, a point at x =
        // 0.047 lands one radian round the side, and x = 0 stays in front at -z.
        const float angle = vertex.position.x / radius;
        vertex.normal = {std::sin(angle), 0, -std::cos(angle)};
        // The extra 4% keeps the print off the wall. Only vertices move, so edges between them
        // stay straight and cut inside the curve.
        vertex.position = vertex.normal * (radius * 1.04f - vertex.position.z) + engine::UP * vertex.position.y;
    }
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

/// One stretch of a round wall, open at both ends. Points are (radius, y).
Shape& AddWall(Model& model, const std::vector<Vec2>& profile, Color color) {
    // Stretches are stacked, so the caps between them would be hidden or would close off the body.
    return model.Lathe(profile, color).Without(engine::UP).Without(-engine::UP).Smooth();
}

Model Can(float radius, float height, Color color, const Model& print) {
    Model can;
    // The body stops 0.014 short and the narrowing lid fills the rest, so a can of 0.16 has a wall
    // of 0.146.
    can.Cylinder(radius, height - 0.014f, color).Without(engine::UP).Smooth().On(0, 0, 0);
    can.Cone(radius, radius * 0.8f, 0.014f, STEEL).Without(-engine::UP).On(0, height - 0.014f, 0);
    can.Quad({0.014f, 0.026f}, SLATE).Pitch(90).At(0, height + 0.001f, -0.008f);
    can.Add(Wrapped(print, radius));
    return can;
}

} // namespace

MeshPtr ColaModel() {
    Model print;
    print.Text("COLA", 0.022f, WHITE, 0.22f).At(0, 0.092f, 0);
    // The ends at 0.06 reach about 73 degrees round to each side of the can.
    print.Stroke({{-0.06f, 0.04f}, {-0.03f, 0.052f}, {-0.01f, 0.05f}, {0.01f, 0.04f}, {0.03f, 0.036f}, {0.06f, 0.05f}},
                 0.014f, YELLOW);
    return Can(0.047f, 0.16f, RED, print).Build();
}

MeshPtr EnergyDrinkModel() {
    Model print;
    print
        .Polygon({{0.014f, 0.16f},
                  {0.004f, 0.108f},
                  {0.022f, 0.108f},
                  {-0.012f, 0.03f},
                  {-0.003f, 0.085f},
                  {-0.021f, 0.085f}},
                 NIGHT)
        .At(0, 0, -0.002f);
    return Can(0.039f, 0.2f, LIME, print).Build();
}

MeshPtr WaterModel() {
    constexpr float RADIUS = 0.041f;
    Model print;
    print.Polygon({{0, 0.116f}, {0.015f, 0.086f}, {0.009f, 0.071f}, {-0.009f, 0.071f}, {-0.015f, 0.086f}}, BLUE);

    Model bottle;
    AddWall(bottle, {{RADIUS * 0.92f, 0}, {RADIUS, 0.06f}}, SKY);
    // The walls share radius and height where they meet, which leaves no gap. The drop, from 0.071
    // to 0.116, fits inside this white band.
    AddWall(bottle, {{RADIUS, 0.06f}, {RADIUS, 0.125f}}, WHITE);
    AddWall(bottle, {{RADIUS, 0.125f}, {RADIUS * 0.9f, 0.165f}, {0.014f, 0.198f}}, SKY).FadeUp(GLASS);
    bottle.Cylinder(0.018f, 0.024f, BLUE, 5).Without(-engine::UP).On(0, 0.195f, 0);
    bottle.Add(Wrapped(print, RADIUS));
    return bottle.Build();
}

MeshPtr JuiceModel() {
    constexpr float FRONT = -0.041f;
    Model carton;
    carton.Box({0.085f, 0.155f, 0.08f}, CREAM).On(0, 0, 0).FadeUp(WHITE);
    // The top narrows to no depth at all, and the strip that follows covers the sharp edge.
    carton.TaperedBox({0.085f, 0.08f}, {0.085f, 0}, 0.035f, ORANGE).Without(-engine::UP).On(0, 0.155f, 0);
    carton.Box({0.085f, 0.018f, 0.005f}, ORANGE).On(0, 0.186f, 0);
    carton.Box({0.087f, 0.035f, 0.082f}, GREEN).Without(-engine::UP).On(0, 0, 0);
    carton.Disc(0.033f, ORANGE, 10).At(0, 0.088f, FRONT);
    // The leaf overlaps the top of the fruit, so it lies a step further forward.
    carton.Polygon({{0, 0.116f}, {0.008f, 0.136f}, {0.03f, 0.14f}, {0.02f, 0.121f}}, GREEN).At(0, 0, FRONT - 0.001f);
    return carton.Build();
}

MeshPtr NoodlesModel() {
    Model print;
    print.Stroke({{-0.03f, 0}, {-0.015f, 0.008f}, {0, 0}, {0.015f, 0.008f}, {0.03f, 0}}, 0.006f, YELLOW)
        .At(0, 0.05f, 0)
        .Repeat(2, {0, 0.018f, 0});

    Model cup;
    AddWall(cup, {{0.036f, 0}, {0.045f, 0.035f}}, WHITE);
    AddWall(cup, {{0.045f, 0.035f}, {0.048f, 0.095f}}, PLUM).FadeUp(PINK);
    cup.Cone(0.048f, 0.053f, 0.028f, WHITE).Without(-engine::UP).On(0, 0.095f, 0);
    cup.Disc(0.04f, PINK, 8).Pitch(90).At(0, 0.124f, 0);
    cup.Rod({0.012f, 0.12f, 0}, {0.03f, 0.19f, 0.01f}, 0.004f, WOOD_LIGHT, 3).Repeat(2, {-0.014f, 0, 0});
    // The cup widens upward, so the print is wrapped at 0.047: with the 4% it lies at 0.0489,
    // outside even the rim's 0.048.
    cup.Add(Wrapped(print, 0.047f));
    return cup.Build();
}

MeshPtr CrispsModel() {
    constexpr float FRONT = -0.029f;
    Model bag;
    bag.TaperedBox({0.145f, 0.012f}, {0.13f, 0.056f}, 0.045f, RED).Without(engine::UP).On(0, 0, 0);
    // The three parts meet at 0.045 and 0.155, and the faces hidden at those joins are left out.
    bag.Box({0.13f, 0.11f, 0.056f}, YELLOW).Without(engine::UP).Without(-engine::UP).On(0, 0.045f, 0);
    bag.TaperedBox({0.13f, 0.056f}, {0.145f, 0.004f}, 0.045f, YELLOW).Without(-engine::UP).On(0, 0.155f, 0);
    bag.Box({0.147f, 0.014f, 0.005f}, RED).On(0, 0.198f, 0);
    bag.Text("CRIT", 0.03f, RED, 0.24f).At(0, 0.132f, FRONT);
    // Stretching comes before rolling, so the oval keeps its shape and only leans.
    bag.Disc(0.025f, ORANGE, 7).Scale({1.3f, 1, 1}).Roll(25).At(-0.018f, 0.078f, FRONT);
    bag.Disc(0.021f, CREAM, 7).Scale({1.3f, 1, 1}).Roll(-20).At(0.022f, 0.074f, FRONT - 0.001f);
    return bag.Build();
}

MeshPtr ChocolateModel() {
    Model bar;
    bar.Box({0.1f, 0.19f, 0.018f}, BROWN).On(0, 0, 0);
    // Repeats multiply, so one square becomes three across and two up. The lower row starts at
    // 0.138, above the wrapper's top at 0.124.
    bar.Quad({0.026f, 0.022f}, WOOD_DARK)
        .At(-0.032f, 0.149f, -0.01f)
        .Repeat(3, {0.032f, 0, 0})
        .Repeat(2, {0, 0.027f, 0});
    bar.Box({0.104f, 0.016f, 0.024f}, STEEL).Roll(5).At(0, 0.127f, 0);
    bar.Box({0.108f, 0.124f, 0.028f}, PURPLE).On(0, 0, 0);
    bar.Text("BYTE", 0.024f, CREAM, 0.22f).Roll(12).At(0, 0.064f, -0.015f);
    return bar.Build();
}

MeshPtr CookiesModel() {
    constexpr float FRONT = -0.029f;
    Model pack;
    pack.Box({0.135f, 0.165f, 0.056f}, BLUE).On(0, 0, 0).FadeUp(SKY);
    pack.Text("LOOT", 0.028f, WHITE, 0.22f).At(0, 0.135f, FRONT);
    pack.Disc(0.046f, WOOD_LIGHT, 10).At(0, 0.06f, FRONT);
    // The chips are spread around the origin first and then moved onto the cookie; moved first,
    // they would circle the foot of the pack.
    pack.Quad({0.012f, 0.011f}, BROWN).At(0.025f, 0.004f, 0).Around(5, engine::FORWARD).At(0, 0.06f, FRONT - 0.001f);
    return pack.Build();
}

} // namespace content
