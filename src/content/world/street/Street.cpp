/*
 * Lays the street twice over from the same layout constants: once as models to look at, and once
 * as boxes that serve as ground, keep-clear strips and barriers. AddStreet shows the models first,
 * then hands the same scenery to AddGround and AddBounds. Nothing ties a model to its boxes except
 * those constants, so a kerb or front must be moved there and not in one function alone.
 */
#include "content/world/street/Street.h"

#include "content/models/Palette.h"
#include "engine/math/RandomGenerator.h"

namespace content {

using namespace layout;
using namespace palette;

namespace {

constexpr Color ASPHALT = Color::Hex(0x45465A);
constexpr Color PAVING = Color::Hex(0x85839A);
constexpr Color ROAD_PAINT = Color::Hex(0xD8D4CC);

constexpr float KERB_WIDTH = 0.2f;
constexpr float ROAD_MIDDLE_Z = (NEAR_KERB_Z + FAR_KERB_Z) / 2;
constexpr float ROAD_WIDTH = NEAR_KERB_Z - FAR_KERB_Z;
constexpr float CROSSING_X = -4;
constexpr float CROSSING_WIDTH = 3;
constexpr float BOUNDS_HEIGHT = 12;

/// Slabs of uneven tone from the house fronts to a kerb.
Model PavementModel(float frontsZ, float kerbZ, int rows) {
    constexpr int SLABS = 56;
    constexpr float SLAB_LENGTH = 2 * CORNER_X / SLABS;
    // The near pavement has its kerb at a lower z than its fronts and the far one at a higher z,
    // so this sign lets one function build both. The kerb's own width is taken off before the rest
    // is shared among the rows.
    const float toRoad = kerbZ < frontsZ ? -1 : 1;
    const float rowWidth = (std::abs(kerbZ - frontsZ) - KERB_WIDTH) / float(rows);
    // The fixed seed gives the slabs the same tones on every run.
    engine::RandomGenerator random(11);
    Model pavement;
    for (int row = 0; row < rows; ++row) {
        for (int slab = 0; slab < SLABS; ++slab) {
            pavement.Quad({SLAB_LENGTH, rowWidth}, PAVING.Shaded(random.Range(0.88f, 1.04f)))
                .Pitch(90)
                .At(-CORNER_X + (float(slab) + 0.5f) * SLAB_LENGTH, 0,
                    frontsZ + toRoad * (float(row) + 0.5f) * rowWidth);
        }
    }
    // The kerb stone reaches back from the road edge into the strip left free by the rows. Its
    // underside and the side against the slabs are left out, as neither can be seen.
    pavement.Span({-CORNER_X, ROAD_Y, kerbZ}, {CORNER_X, 0, kerbZ - toRoad * KERB_WIDTH}, STEEL)
        .Without(-engine::UP)
        .Without({0, 0, -toRoad});
    return pavement;
}

// The road is drawn upright in x and y, with y running across it, and only at the end pitched flat
// and moved into place.
Model RoadModel() {
    Model road;
    road.Quad({2 * CORNER_X, ROAD_WIDTH}, ASPHALT);
    road.Quad({STREET_END_X - CORNER_X, 44}, ASPHALT).At((STREET_END_X + CORNER_X) / 2, 0, 0).MirrorX();

    Model paint;
    // Seven stripes 0.9 apart run from -2.7 to 2.7, centred on the road.
    paint.Quad({CROSSING_WIDTH, 0.45f}, ROAD_PAINT).At(CROSSING_X, -2.7f, 0).Repeat(7, {0, 0.9f, 0});
    // The first dash is centred 3.6 from the crossing's middle and is 1.6 long, so it begins 2.8
    // away, 1.3 clear of the stripes.
    paint.Quad({1.6f, 0.13f}, YELLOW).At(CROSSING_X + 3.6f, 0, 0).Repeat(10, {3.4f, 0, 0});
    paint.Quad({1.6f, 0.13f}, YELLOW).At(CROSSING_X - 3.6f, 0, 0).Repeat(8, {-3.4f, 0, 0});
    paint.Disc(0.4f, CHARCOAL).At(4.5f, 1.2f, 0);
    paint.Ring(0.24f, 0.3f, SLATE).At(4.5f, 1.2f, -0.005f);
    // The small offset keeps the paint out of the asphalt's plane, where the two would flicker.
    road.Add(paint).At(0, 0, -0.01f);

    Model laid;
    laid.Add(road).Pitch(90).At(0, ROAD_Y, ROAD_MIDDLE_Z);
    return laid;
}

void AddGround(const Scenery& street) {
    constexpr float END = STREET_HALF_LENGTH;
    street.Ground({-END, -1, NEAR_KERB_Z}, {END, 0, NEAR_FRONTS_Z})
        .Ground({-END, -1, FAR_KERB_Z}, {END, ROAD_Y, NEAR_KERB_Z})
        .Ground({-END, -1, FAR_FRONTS_Z}, {END, 0, FAR_KERB_Z});
    // People step off the pavement only at the crossing.
    for (float kerbZ : {NEAR_KERB_Z, FAR_KERB_Z}) {
        // With the crossing at -4 and 3 wide, the strips along each kerb leave x from -5.5 to -2.5
        // open.
        street.KeepClear({-END, ROAD_Y, kerbZ - 0.05f}, {CROSSING_X - CROSSING_WIDTH / 2, 1, kerbZ + 0.05f})
            .KeepClear({END, ROAD_Y, kerbZ - 0.05f}, {CROSSING_X + CROSSING_WIDTH / 2, 1, kerbZ + 0.05f});
    }
    for (const Passage& passage : PASSAGES) {
        const Vec3 across{passage.turn * Passage::WIDTH / 2, 0, 0};
        const Vec3 along{0, 0, passage.inward * Passage::WIDTH / 2};
        // The first leg runs half a width past the corner's centre line, so the two boxes overlap
        // and leave no hole at the bend.
        street.Ground(passage.mouth + across - engine::UP, passage.RoundTheCorner(0) - across + along)
            .Ground(passage.RoundTheCorner(0) - along - engine::UP, passage.RoundTheCorner(Passage::REACH) + along);
    }
}

void AddBounds(const Scenery& street) {
    constexpr float END = STREET_HALF_LENGTH;
    street.Barrier({-END, -1, FAR_FRONTS_Z - 1}, {END, BOUNDS_HEIGHT, FAR_FRONTS_Z});
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying by the side mirrors the boxes, which also swaps the order of their x
        // corners. The near barriers stop at the room's outer walls and leave its front open.
        street.Barrier({side * END, -1, FAR_FRONTS_Z - 1}, {side * (END + 1), BOUNDS_HEIGHT, NEAR_FRONTS_Z + 1})
            .Barrier({side * END, -1, NEAR_FRONTS_Z},
                     {side * (ROOM_HALF_WIDTH + WALL_THICKNESS), BOUNDS_HEIGHT, NEAR_FRONTS_Z + 1});
    }
}

} // namespace

void AddStreet(const Scenery& street) {
    street.Show(RoadModel())
        .Show(PavementModel(NEAR_FRONTS_Z, NEAR_KERB_Z, 3))
        .Show(PavementModel(FAR_FRONTS_Z, FAR_KERB_Z, 2));
    AddGround(street);
    AddBounds(street);
}

} // namespace content
