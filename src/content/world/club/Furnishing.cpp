/*
 * Places the lamps, palms and neon signs, joining a model with its glow, light or collider so that
 * callers give little more than a place. The heights differ in meaning: a pendant takes the lamp's
 * own position, a downlight the floor below it.
 */
#include "content/world/club/Furnishing.h"

#include "content/models/Palette.h"
#include "content/models/decor/Lamps.h"
#include "content/models/decor/Plants.h"

namespace content {

using namespace layout;
using namespace palette;

// The model's length is what remains up to the ceiling, so a lamp one metre below it gets a length
// of 1.
void AddPendant(const Scenery& club, Vec3 position, Color shade, float intensity) {
    club.Put("Pendant", {position})
        .Show(PendantLampModel(ROOM_HEIGHT - position.y, shade))
        .Halo({0, -0.04f, 0}, LAMPLIGHT.WithAlpha(0.4f), 0.32f)
        .Lamp({0, -0.16f, 0}, {.color = LAMPLIGHT, .intensity = intensity, .range = 5.5f, .radius = 0.2f});
}

// The room's height is added here, so pass a point on the floor; a point on the ceiling would end
// up twice as high.
void AddDownlight(const Scenery& club, Vec3 position, float intensity) {
    club.Put("Downlight", {position + engine::UP * ROOM_HEIGHT})
        .Show(DownlightModel())
        .Halo({0, -0.15f, 0}, LAMPLIGHT.WithAlpha(0.35f), 0.2f)
        .Spot({0, -0.25f, 0}, -engine::UP,
              {.color = LAMPLIGHT, .intensity = intensity, .range = 7, .spotAngle = 60, .radius = 0.2f});
}

void AddWallLamp(const Scenery& club, const Pose& pose) {
    club.Put("WallLamp", pose)
        .Show(WallLampModel())
        .Halo({0, 0, -0.16f}, LAMPLIGHT.WithAlpha(0.35f), 0.3f)
        .Lamp({0, 0, -0.25f}, {.color = NEON_AMBER, .intensity = 0.45f, .range = 2.2f, .radius = 0.2f});
}

void AddPalm(const Scenery& club, const Pose& pose, Color pot) {
    // As wide as its leaves, or walking into it would put the eyes among them.
    club.Put("Palm", pose).Show(PalmModel(pot)).Solid(PALM_FROM, PALM_TO);
}

// The offset goes through the pose, so the sign stands 0.04 off its wall at any yaw, and the glow
// 0.04 further out.
void AddNeonSign(const Scenery& club, const Pose& pose, const Model& sign, Color glow, Vec2 size) {
    club.Put("Neon", {pose.ToWorld({0, 0, -0.04f}), pose.yaw}).Show(sign).NeonGlow({0, 0, -0.04f}, glow, size);
}

} // namespace content
