/*
 * Builds a customer's desk and the mount that holds a panel on it. The desk is made anew for each
 * number, as that sets its lights and its sign, while the mount is the same everywhere and is
 * built once and shared. The mount's coordinates are already those of the desk, with its foot at
 * the desk's height, so the two fit together without a further offset.
 */
#include "content/models/Palette.h"
#include "content/models/kit/Model.h"
#include "content/models/props/WorkFurniture.h"
#include "content/world/Layout.h"

#include <string>

namespace content {

using namespace palette;

MeshPtr GamingDeskModel(int number) {
    constexpr Vec3 SIZE = layout::DESK_SIZE;
    constexpr float TOP = 0.04f;
    constexpr float LEG_X = 0.7f;
    // Neighbouring numbers differ in colour: 1 and 3 are cyan, 2 is magenta.
    const Color light = number % 2 == 1 ? NEON_CYAN : NEON_MAGENTA;

    Model desk;
    desk.RoundedBox({SIZE.x, TOP, SIZE.z}, 0.05f, SLATE, 2).At(0, SIZE.y - TOP / 2, 0);
    // Larger than the top by 0.006, so a rim of 0.003 shows all round.
    desk.RoundedBox({SIZE.x + 0.006f, 0.01f, SIZE.z + 0.006f}, 0.05f, light, 2).At(0, SIZE.y - TOP + 0.004f, 0).Glow();
    desk.Quad({SIZE.x - 0.07f, SIZE.z - 0.07f}, WOOD_LIGHT.Shaded(0.92f)).Pitch(90).At(0, SIZE.y + 0.001f, 0);
    desk.RoundedBox({0.74f, 0.002f, 0.27f}, 0.025f, INDIGO).Without(-engine::UP).At(0.09f, SIZE.y + 0.001f, -0.2f);

    // Each leg is a Z, seen from the side.
    desk.Extrude({{-0.3f, 0},
                  {-0.3f, 0.04f},
                  {-0.07f, 0.06f},
                  {0.12f, 0.66f},
                  {-0.28f, 0.68f},
                  {-0.28f, 0.71f},
                  {0.3f, 0.71f},
                  {0.07f, 0.06f},
                  {0.3f, 0.04f},
                  {0.3f, 0}},
                 0.055f, CHARCOAL)
        .Yaw(-90)
        .At(LEG_X, 0, 0)
        .MirrorX();
    desk.Box({0.06f, 0.46f, 0.022f}, light).Pitch(18).At(LEG_X, 0.37f, 0.105f).MirrorX().Glow(0.7f);
    desk.Box({2 * LEG_X, 0.2f, 0.02f}, CHARCOAL).At(0, 0.58f, 0.2f);

    // The number hangs from the front edge, clear of the customer's knees.
    desk.BevelBox({0.15f, 0.13f, 0.02f}, 0.008f, NIGHT).At(-0.56f, 0.648f, -SIZE.z / 2 + 0.02f);
    // The plate's face is 0.01 behind the desk's edge, and the digits lie 0.002 ahead of it.
    desk.Text(std::to_string(number), 0.075f, light, 0.2f).At(-0.56f, 0.648f, -SIZE.z / 2 + 0.008f).Glow();
    return desk.Build();
}

MeshPtr PanelMountModel() {
    static const MeshPtr MESH = [] {
        constexpr Vec2 SIZE = Vec2(1.0f, 0.62f) * PANEL_SCALE + 0.025f;
        // The post is 0.022 deep, so its front meets the housing's back, 0.024 behind the panel's
        // centre.
        constexpr Vec3 FOOT{PANEL_CENTRE.x - 0.2f, layout::DESK_SIZE.y, PANEL_CENTRE.z + 0.035f};
        Model mount;
        mount.RoundedBox({SIZE.x, 0.02f, SIZE.y}, 0.035f, CHARCOAL).Pitch(90).At(PANEL_CENTRE + Vec3(0, 0, 0.014f));
        // The post ends a third of the housing's height below the centre, which is above the lower
        // edge, so the two overlap.
        mount.Box({0.05f, PANEL_CENTRE.y - SIZE.y / 3 - FOOT.y, 0.022f}, SLATE).On(0, 0, 0).At(FOOT);
        mount.Box({0.12f, 0.075f, 0.05f}, CHARCOAL).At(FOOT - Vec3(0, 0.02f, 0));

        // A free-standing table shows the housing's back to the room.
        Model badge;
        badge.Ring(0.2f, 0.22f, NEON_VIOLET, 6);
        badge.Text("LAN", 0.1f, NEON_CYAN);
        mount.Add(badge).Glow().Yaw(180).At(PANEL_CENTRE + Vec3(0, 0, 0.027f));
        return mount.Build();
    }();
    return MESH;
}

} // namespace content
