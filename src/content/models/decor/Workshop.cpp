/*
 * Assembles the workshop pieces out of small helper models for a crate, a screwdriver and a coil,
 * each made about its own origin and then placed, and in places repeated, by the public functions.
 * Wall pieces grow from z = 0 towards -z, so a smaller z is nearer the viewer. Offsets between
 * layers are worked out by hand from the sizes of the parts, so a changed thickness has to be
 * followed through to whatever rests on it.
 */
#include "content/models/decor/Workshop.h"

#include "content/models/Palette.h"

namespace content {

using namespace palette;

namespace {

/// A plastic crate with a grip and a label, standing on the origin.
Model CrateModel(Vec3 size, Color color) {
    Model crate;
    crate.Box(size, color.Shaded(0.8f)).FadeUp(color).Without(engine::FORWARD).On(0, 0, 0);
    // The rim starts 0.02 below the crate's height and is 0.025 thick, so it ends 0.005 above
    // `size.y`. Crates that are stacked must allow for that.
    crate.Box({size.x + 0.02f, 0.025f, size.z + 0.02f}, color).On(0, size.y - 0.02f, 0);
    crate.Quad({size.x * 0.35f, 0.03f}, BLACK).At(0, size.y - 0.06f, -size.z / 2 - 0.003f);
    crate.Quad({size.x * 0.45f, size.y * 0.28f}, CREAM).At(0, size.y * 0.35f, -size.z / 2 - 0.003f);
    return crate;
}

Model ScrewdriverModel(Color handle) {
    Model tool;
    tool.Rod({0, 0, 0}, {0, -0.1f, 0}, 0.017f, handle);
    tool.Quad({0.01f, 0.15f}, STEEL).At(0, -0.17f, 0);
    return tool;
}

Model CoilModel(Color cable) {
    Model coil;
    // The torus is made lying flat, so it is stood up before the scaling squeezes it in x and
    // stretches it in y.
    coil.Torus(0.1f, 0.016f, cable, 8, 3).Pitch(90).Scale({0.8f, 1.25f, 1});
    coil.Stroke({{0.075f, -0.03f}, {0.1f, -0.14f}, {0.09f, -0.2f}}, 0.014f, cable);
    coil.Quad({0.028f, 0.04f}, WHITE).At(0.088f, -0.21f, -0.002f);
    return coil;
}

} // namespace

Model PegboardModel() {
    Model board;
    board.Box({1.15f, 0.72f, 0.025f}, WOOD_DARK).Without(engine::FORWARD).At(0, 0, -0.0125f);
    board.Quad({1.09f, 0.66f}, WOOD_LIGHT).Glow(0.2f).At(0, 0, -0.028f);

    Model hung;
    float x = -0.46f;
    for (Color handle : {RED, YELLOW, BLUE}) {
        hung.Add(ScrewdriverModel(handle)).At(x, 0.27f, 0);
        x += 0.08f;
    }
    // Mirrored about its own x = 0 before it is moved; the other way round, the second handle
    // would land at x = 0.15.
    hung.Stroke({{0.04f, 0.02f}, {0.045f, 0.1f}, {0, 0.18f}}, 0.022f, RED).MirrorX().At(-0.15f, 0, 0);
    hung.Polygon({{-0.028f, 0.18f}, {0, 0.28f}, {0.028f, 0.18f}, {0, 0.15f}}, SLATE).At(-0.15f, 0, -0.003f);
    hung.Add(CoilModel(BLUE)).At(0.12f, 0.12f, 0);
    hung.Add(CoilModel(ORANGE)).At(0.38f, 0.1f, 0);
    // With 0.08 of depth centred at z = -0.025, the crates' backs reach 0.015 here and -0.03 on
    // the board, just clear of the panel at -0.028.
    hung.Add(CrateModel({0.16f, 0.13f, 0.08f}, TEAL)).At(-0.42f, -0.27f, -0.025f).Repeat(3, {0.2f, 0, 0});
    board.Add(hung).Glow(0.15f).At(0, 0, -0.045f);
    return board;
}

Model SparesShelfModel() {
    Model shelf;
    shelf.Box({1.25f, 0.035f, 0.3f}, WOOD_LIGHT).Without(engine::FORWARD).At(0, -0.0175f, -0.15f);
    shelf.Rod({0.5f, -0.18f, 0}, {0.5f, -0.03f, -0.24f}, 0.012f, BLACK, 3).MirrorX();
    shelf.Add(CrateModel({0.36f, 0.26f, 0.25f}, BLUE)).At(-0.4f, 0, -0.15f);
    shelf.Add(CrateModel({0.32f, 0.2f, 0.25f}, YELLOW)).At(0, 0, -0.15f);
    shelf.Cylinder(0.15f, 0.02f, WOOD).At(0, 0.01f, 0).Repeat(2, {0, 0.2f, 0}).At(0.4f, 0, -0.15f);
    // The drum spans y = 0.02 to 0.2, exactly between the two discs, which cover its ends; that is
    // why it needs none of its own.
    shelf.Cylinder(0.11f, 0.18f, RED).Without(engine::UP).Without(-engine::UP).At(0.4f, 0.11f, -0.15f);
    return shelf;
}

Model HandTruckModel() {
    constexpr float TOP = HAND_TRUCK_SIZE.y;
    Model truck;
    // The path ends at x = 0 while running along x, so its end lies in the mirror plane and the
    // two halves meet as one handle.
    truck.Tube({{0.18f, 0, -0.12f}, {0.18f, TOP - 0.2f, -0.1f}, {0.11f, TOP, -0.03f}, {0, TOP, -0.03f}}, 0.018f, RED)
        .MirrorX();
    truck.Rod({-0.18f, 0.6f, -0.11f}, {0.18f, 0.6f, -0.11f}, 0.014f, RED).Repeat(2, {0, 0.25f, 0});
    truck.Box({0.42f, 0.015f, 0.28f}, STEEL).On(0, 0.005f, -0.26f);
    truck.Cylinder(0.1f, 0.05f, BLACK).Roll(90).On(0.25f, 0, -0.11f).MirrorX();
    // The blade's upper side is at 0.02. The step of 0.245 is the crate's 0.24 plus the 0.005 its
    // rim stands proud.
    truck.Add(CrateModel({0.38f, 0.24f, 0.24f}, PURPLE)).At(0, 0.02f, -0.26f).Repeat(2, {0.01f, 0.245f, 0});
    return truck;
}

} // namespace content
