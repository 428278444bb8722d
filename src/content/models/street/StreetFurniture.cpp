/*
 * Builds the small things that stand along a street, each as a Model that the caller places. Parts
 * that must agree with other code take their measures from the constants in the header, such as
 * the lantern's position and the hedge's size. Only the tree varies, by its seed; the others look
 * the same on every call.
 */
#include "content/models/street/StreetFurniture.h"

#include "content/models/Palette.h"
#include "content/models/decor/Plants.h"
#include "engine/math/RandomGenerator.h"

namespace content {

using namespace palette;

namespace {

constexpr Color IRON = Color::Hex(0x2A3040);
constexpr Color CROWN = Color::Hex(0x3C8A58);

} // namespace

Model StreetLampModel() {
    Model lamp;
    lamp.Lathe({{0.13f, 0}, {0.11f, 0.7f}, {0.06f, 0.8f}}, IRON, 6);
    // The arm ends inside the hood, which covers 0.1 to 0.3 above the lantern's centre. The
    // lantern reaches 0.1 up from there, so its top meets the hood.
    lamp.Tube({{0, 0.7f, 0}, {0, 4.1f, 0}, {0, 4.45f, -0.25f}, {0, 4.5f, -0.6f}, STREET_LANTERN + Vec3(0, 0.25f, 0)},
              0.05f, IRON, 5);
    lamp.Cone(0.3f, 0.06f, 0.2f, IRON).At(STREET_LANTERN + Vec3(0, 0.2f, 0));
    lamp.Cone(0.1f, 0.2f, 0.2f, LAMPLIGHT).Glow().At(STREET_LANTERN);
    return lamp;
}

Model TreeModel(int seed) {
    engine::RandomGenerator random(seed);
    Model tree;
    tree.Box({0.9f, 0.04f, 0.9f}, BROWN.Shaded(0.7f)).Without(-engine::UP).On(0, 0, 0);
    tree.Lathe({{0.19f, 0}, {0.12f, 0.35f}, {0.09f, 2.8f}}, WOOD_DARK, 6);
    tree.Ellipsoid({1.1f, 1.0f, 1.1f}, CROWN, 7).FadeUp(LIME).At(0, 3.9f, 0);
    for (int bough = 0; bough < 3; ++bough) {
        // Boughs are a third of a turn apart, and each may turn up to 70 degrees further, so two
        // neighbours keep at least 50 degrees between them.
        const float turn = float(bough) * 120 + random.Range(0.0f, 70.0f);
        const Vec3 centre{0.75f, random.Range(2.9f, 3.4f), 0};
        // Built along +x and then turned about the trunk. The leaves below take the same turn
        // after being placed at `centre`, which keeps them on the end of the bough.
        tree.Rod({0, 2, 0}, centre, 0.05f, WOOD_DARK).Yaw(turn);
        tree.Sphere(random.Range(0.65f, 0.85f), CROWN.Shaded(0.85f), 6)
            .Roll(turn)
            .FadeUp(engine::Lerp(CROWN, LIME, 0.5f))
            .At(centre)
            .Yaw(turn);
    }
    return tree;
}

Model BenchModel() {
    Model bench;
    // Slats 0.12 deep at steps of 0.14 leave gaps of 0.02.
    bench.Box({BENCH_SIZE.x, 0.04f, 0.12f}, WOOD).At(0, 0.45f, -0.19f).Repeat(3, {0, 0, 0.14f});
    bench.Box({BENCH_SIZE.x, 0.12f, 0.04f}, WOOD).At(0, 0.62f, 0.18f).Repeat(2, {0, 0.16f, 0.03f});
    bench.Tube({{0.65f, 0, -0.22f}, {0.65f, 0.41f, -0.2f}, {0.65f, 0.41f, 0.19f}}, 0.03f, IRON).MirrorX();
    bench.Rod({0.65f, 0, 0.17f}, {0.65f, 0.84f, 0.25f}, 0.03f, IRON).MirrorX();
    return bench;
}

Model HydrantModel() {
    Model hydrant;
    hydrant.Lathe({{0.15f, 0}, {0.1f, 0.08f}, {0.1f, 0.52f}, {0.14f, 0.55f}, {0.08f, 0.68f}, {0, 0.73f}}, RED);
    // One bar through the body, which is 0.2 thick there, so 0.07 sticks out on each side as an
    // outlet.
    hydrant.Cylinder(0.05f, 0.34f, STEEL, 6).Roll(90).At(0, 0.42f, 0);
    return hydrant;
}

Model HedgeModel() {
    Model hedge;
    hedge.TaperedBox({HEDGE_SIZE.x - 0.1f, HEDGE_SIZE.z - 0.1f}, {HEDGE_SIZE.x, HEDGE_SIZE.z}, 0.4f, WOOD).On(0, 0, 0);
    // The soil lies 0.004 above the top of the box and leaves a rim 0.05 wide.
    hedge.Quad({HEDGE_SIZE.x - 0.1f, HEDGE_SIZE.z - 0.1f}, BROWN.Shaded(0.6f)).Pitch(90).At(0, 0.404f, 0);
    for (int plant = 0; plant < 3; ++plant) {
        // The index is also the seed, so the three plants differ from each other but not from
        // hedge to hedge.
        hedge.Add(FoliageModel(0.44f, 7, plant)).At(0.42f * float(plant - 1), 0.4f, 0);
    }
    return hedge;
}

Model RoadBarrierModel() {
    Model board;
    board.Box({ROAD_BARRIER_WIDTH, 0.22f, 0.04f}, WHITE);
    // A slanted stripe 0.22 wide, repeated every 0.42, leaves 0.2 of white between. The five reach
    // from -1.03 to 1.02, within the board's ends at 1.05 on either side.
    board.Polygon({{-0.15f, -0.11f}, {0, 0.11f}, {0.22f, 0.11f}, {0.07f, -0.11f}}, RED)
        .At(-0.88f, 0, -0.03f)
        .Repeat(5, {0.42f, 0, 0});
    Model barrier;
    barrier.Add(board).Glow(0.2f).At(0, 0.5f, 0).Repeat(2, {0, 0.42f, 0});
    barrier.Box({0.06f, 1.1f, 0.06f}, GREY).Without(-engine::UP).Without(engine::FORWARD).On(0.9f, 0, 0.05f).MirrorX();
    barrier.Box({0.16f, 0.12f, 0.55f}, BLACK)
        .Without(-engine::UP)
        .Without(engine::FORWARD)
        .On(0.9f, 0, 0.05f)
        .MirrorX();
    // Not mirrored: only one post carries the lamp.
    barrier.Disc(0.09f, NEON_AMBER, 8).Glow().At(0.9f, 1.18f, 0.05f);
    return barrier;
}

Model NoEntrySignModel() {
    Model sign;
    sign.Disc(0.17f, RED, 14).Glow(0.4f);
    sign.Quad({0.24f, 0.06f}, WHITE).Glow(0.4f).At(0, 0, -0.005f);
    return sign;
}

} // namespace content
