/*
 * Builds lamps by pairing glowing bulbs or panes with plain holders. Parts are placed directly
 * about the lamp's origin, so a caller only has to move the finished Model. Legs and plates that
 * recur are built once and copied.
 */
#include "content/models/decor/Lamps.h"

#include "content/models/Palette.h"

namespace content {

using namespace palette;

Model PendantLampModel(float drop, Color shade) {
    Model lamp;
    lamp.Lathe({{0.2f, 0}, {0.17f, 0.1f}, {0.08f, 0.18f}, {0.03f, 0.2f}, {0.03f, 0.26f}}, shade, 10)
        .Without(-engine::UP)
        .Glow(0.3f);
    lamp.Disc(0.2f, NEON_AMBER, 10).Pitch(-90).Glow();
    lamp.Sphere(0.06f, LAMPLIGHT, 6).Glow().At(0, -0.01f, 0);
    lamp.Rod({0, 0.25f, 0}, {0, drop, 0}, 0.007f, BLACK, 3);
    lamp.Cylinder(0.06f, 0.03f, BLACK, 6).At(0, drop - 0.015f, 0);
    return lamp;
}

Model DownlightModel() {
    Model lamp;
    lamp.Cylinder(0.09f, 0.12f, BLACK).Without(engine::UP).At(0, -0.06f, 0);
    lamp.Disc(0.072f, LAMPLIGHT, 8).Pitch(-90).Glow().At(0, -0.124f, 0);
    return lamp;
}

Model FloorLampModel() {
    Model lamp;
    // One leg, copied about the y axis at 120 degrees. It ends at 1.4, just inside the shade,
    // whose lower edge is at 1.55 - 0.16 = 1.39.
    lamp.Rod({0.2f, 0, 0}, {0.01f, FLOOR_LAMP_HEIGHT - 0.15f, 0}, 0.016f, WOOD_LIGHT).Around(3);
    lamp.Cone(0.24f, 0.17f, 0.32f, NEON_AMBER, 10).FadeUp(LAMPLIGHT).Glow(0.9f).At(0, FLOOR_LAMP_HEIGHT, 0);
    return lamp;
}

Model WallLampModel() {
    Model lamp;
    lamp.Box({0.1f, 0.3f, 0.03f}, BLACK).At(0, 0, -0.015f);
    lamp.Box({0.11f, 0.2f, 0.11f}, LAMPLIGHT).Glow().At(0, 0, -0.09f);
    lamp.Box({0.15f, 0.025f, 0.15f}, BLACK).At(0, -0.11f, -0.09f).Repeat(2, {0, 0.22f, 0});
    return lamp;
}

Model StringLightsModel(Vec3 from, Vec3 to, float sag, int bulbs) {
    Model lights;
    std::vector<Vec3> cord;
    for (int point = 0; point <= bulbs + 1; ++point) {
        const float along = float(point) / float(bulbs + 1);
        // The drop is a parabola, 0 at both ends and `sag` in the middle: 3 bulbs hang 0.75, 1 and
        // 0.75 times `sag` below the straight line. The end points carry no bulb.
        cord.push_back(glm::mix(from, to, along) - engine::UP * (4 * sag * along * (1 - along)));
        if (point > 0 && point <= bulbs) {
            lights.Ellipsoid({0.034f, 0.04f, 0.034f}, LAMPLIGHT, 5).Glow().At(cord.back() - engine::UP * 0.036f);
        }
    }
    lights.Tube(cord, 0.006f, BLACK, 3);
    return lights;
}

} // namespace content
