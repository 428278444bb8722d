/*
 * Grows plants from one folded leaf, copied at varied lengths, tones and angles into a tuft that
 * can go into a pot or onto a stem. The variation comes from a generator seeded by the caller, and
 * the order of the draws is part of the result: changing it changes the plants. Successive leaves
 * turn by the golden angle, so they do not stack up.
 */
#include "content/models/decor/Plants.h"

#include "content/models/Palette.h"
#include "engine/math/RandomGenerator.h"

namespace content {

using namespace palette;

namespace {

constexpr Color LEAF = Color::Hex(0x2F8F55);
constexpr Color SOIL = Color::Hex(0x33221A);
constexpr float GOLDEN_ANGLE = 137.5f;
/// Light comes through a leaf, so its shaded side is never black.
constexpr float SHEEN = 0.25f;

/// From the origin along +z, folded along its rib and drooping at the tip.
Model LeafModel(float length, float width, Color color) {
    // The rib and the tip keep x = 0, where the mirrored half joins on. The edge is higher than
    // the rib, 0.16 against 0.1 of the length, which makes the fold.
    const Vec3 rib{0, length * 0.1f, length * 0.55f};
    const Vec3 edge{width / 2, length * 0.16f, length * 0.5f};
    const Vec3 tip{0, -length * 0.08f, length};
    Model leaf;
    leaf.Face({Vec3(0), rib, edge}, color).MirrorX().TwoSided().Glow(SHEEN);
    leaf.Face({rib, tip, edge}, color.Shaded(1.12f)).MirrorX().TwoSided().Glow(SHEEN);
    return leaf;
}

Color LeafTone(engine::RandomGenerator& random) {
    return engine::Lerp(LEAF, LIME, random.Range(0.0f, 0.55f));
}

Model PotModel(float radius, float height, Color color) {
    Model pot;
    pot.Lathe({{radius * 0.72f, 0}, {radius, height}, {radius * 0.86f, height}, {radius * 0.84f, height * 0.9f}}, color)
        .Without(-engine::UP);
    pot.Disc(radius * 0.85f, SOIL, 8).Pitch(90).At(0, height * 0.93f, 0);
    return pot;
}

} // namespace

Model FoliageModel(float size, int leaves, int seed) {
    engine::RandomGenerator random(seed);
    Model foliage;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        // The fraction stops short of 1: 8 leaves rise from 18 to 65.25 degrees. A negative pitch
        // lifts the tip.
        const float rise = glm::mix(18.0f, 72.0f, float(leaf) / float(leaves));
        const float length = size * random.Range(0.85f, 1.15f);
        foliage.Add(LeafModel(length, length * 0.42f, LeafTone(random)))
            .Turn({-rise, float(leaf + seed) * GOLDEN_ANGLE, 0});
    }
    return foliage;
}

Model BladesModel(float height, int seed) {
    engine::RandomGenerator random(seed);
    Model blades;
    for (int blade = 0; blade < 6; ++blade) {
        const float length = height * random.Range(0.65f, 1.0f);
        // Moved out by 0.03 before the yaw, so the feet form a small ring.
        blades.Add(LeafModel(length, height * 0.2f, LeafTone(random)))
            .Pitch(-random.Range(66.0f, 80.0f))
            .At(0, 0, 0.03f)
            .Yaw(float(blade + seed) * GOLDEN_ANGLE);
    }
    return blades;
}

Model PalmModel(Color pot) {
    Model palm = PotModel(0.24f, 0.45f, pot);
    int seed = 1;
    // PALM_FROM and PALM_TO must be kept in step with these crowns.
    for (Vec3 crown : {Vec3(0.02f, 1.35f, 0.03f), Vec3(-0.12f, 0.95f, -0.05f), Vec3(0.12f, 0.68f, -0.08f)}) {
        palm.Rod({crown.x / 3, 0.4f, crown.z / 3}, crown, 0.018f, WOOD_DARK);
        palm.Add(FoliageModel(0.28f + crown.y * 0.15f, 9, seed++)).At(crown);
    }
    return palm;
}

Model PotPlantModel(Color pot, int seed) {
    Model plant = PotModel(0.085f, 0.13f, pot);
    plant.Add(seed % 2 == 0 ? FoliageModel(0.19f, 8, seed) : BladesModel(0.3f, seed)).At(0, 0.12f, 0);
    return plant;
}

} // namespace content
