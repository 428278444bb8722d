/*
 * Lines both kerbs of the street with lamps, trees, a hydrant and parked cars, and closes its ends
 * with barriers. The near kerb has the larger z, so offsets toward the pavement are positive there
 * and negative at the far one. The helpers are independent of each other and may run in any order.
 */
#include "content/world/street/Kerbside.h"

#include "content/models/Palette.h"
#include "content/models/street/Car.h"
#include "content/models/street/StreetFurniture.h"

namespace content {

using namespace layout;
using namespace palette;

namespace {

constexpr Color SODIUM_LIGHT = Color::Hex(0xFFC880);

/// On the pavement at the kerb, with its front to the road.
Pose AtNearKerb(float x) {
    return {{x, 0, NEAR_KERB_Z + 0.65f}, 0};
}

// Turned by 180 degrees because the road is on the other side here.
Pose AtFarKerb(float x) {
    return {{x, 0, FAR_KERB_Z - 0.65f}, 180};
}

void AddLampsAndTrees(const Scenery& street) {
    const Model lamp = StreetLampModel();
    for (const Pose& pose : {AtNearKerb(-18), AtNearKerb(-6.6f), AtNearKerb(7), AtNearKerb(19), AtFarKerb(-13),
                             AtFarKerb(-0.5f), AtFarKerb(13), AtFarKerb(26), AtNearKerb(-27)}) {
        street.Put("StreetLamp", pose)
            .Show(lamp)
            .Solid({0.22f, 4, 0.22f})
            .Halo(STREET_LANTERN, LAMPLIGHT.WithAlpha(0.5f), 0.8f)
            .Spot(STREET_LANTERN - engine::UP * 0.2f, engine::Flattened(STREET_LANTERN),
                  {.color = SODIUM_LIGHT, .intensity = 4.5f, .range = 10, .spotAngle = 125, .radius = 0.3f});
    }
    int seed = 0;
    for (const Pose& pose : {AtNearKerb(-22), AtNearKerb(-11.5f), AtNearKerb(12), AtFarKerb(-17), AtFarKerb(-6.3f),
                             AtFarKerb(6.4f), AtFarKerb(17), AtFarKerb(-28)}) {
        // Seeds count up from 1 in the order of the list, so a pose inserted in the middle changes
        // the seed of every tree after it.
        street.Put("Tree", pose).Show(TreeModel(++seed)).Solid({0.3f, 3, 0.3f});
    }
    street.Put("Hydrant", AtNearKerb(-1.4f)).Show(HydrantModel()).Solid({0.3f, 0.7f, 0.3f});
}

// Cars stand 1.05 m from the kerb, measured into the road, and at the road's own height.
void AddCars(const Scenery& street) {
    const auto park = [&](float x, float z, float yaw, Color paint) {
        street.Put("Car", {{x, ROAD_Y, z}, yaw}).Show(CarModel(paint)).Solid(CAR_SIZE);
    };
    park(9.5f, NEAR_KERB_Z - 1.05f, 180, YELLOW);
    park(-13, NEAR_KERB_Z - 1.05f, 180, TEAL);
    park(2.5f, FAR_KERB_Z + 1.05f, 0, RED);
    park(-9.5f, FAR_KERB_Z + 1.05f, 0, WHITE);
}

// At each end one barrier stands in the middle of either pavement and three share the road. The
// fractions 1/6, 1/2 and 5/6 are the middles of three equal parts, so the barriers are spaced
// evenly from kerb to kerb.
void AddBarriers(const Scenery& street) {
    const Model barrier = RoadBarrierModel();
    for (float side : {-1.0f, 1.0f}) {
        const auto put = [&](float y, float z) {
            street.Put("RoadBarrier", {{side * STREET_HALF_LENGTH, y, z}, side * 90}).Show(barrier);
        };
        put(0, (NEAR_FRONTS_Z + NEAR_KERB_Z) / 2);
        put(0, (FAR_FRONTS_Z + FAR_KERB_Z) / 2);
        for (float across : {1.0f / 6, 0.5f, 5.0f / 6}) {
            put(ROAD_Y, glm::mix(NEAR_KERB_Z, FAR_KERB_Z, across));
        }
    }
}

} // namespace

void AddKerbside(const Scenery& street) {
    AddLampsAndTrees(street);
    AddCars(street);
    AddBarriers(street);
}

} // namespace content
