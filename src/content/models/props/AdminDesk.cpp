/*
 * Builds the office desk and the computer that stands on it, as two separate meshes. Both are put
 * together from smaller Models that have a handy origin of their own: the shop page is centred on
 * zero, and the clutter stands on y = 0 until it is lifted to the desk's top. The computer also
 * takes y = 0 as the surface it stands on, so whoever places it adds the desk's height.
 */
#include "content/models/Palette.h"
#include "content/models/components/ComponentModels.h"
#include "content/models/kit/Model.h"
#include "content/models/props/WorkFurniture.h"
#include "content/world/Layout.h"

namespace content {

using namespace palette;

namespace {

/// A header with a trolley, and three offers with their buy buttons.
Model ShopPage() {
    Model page;
    // Layers step 0.001 toward the viewer, from the backdrop through the cards to what is printed
    // on them, so that none share a plane.
    page.Quad({0.64f, 0.37f}, INDIGO).FadeUp(INDIGO_LIGHT);
    page.Quad({0.64f, 0.08f}, PURPLE).At(0, 0.145f, -0.001f);
    page.Text("LAN-MART", 0.036f, WHITE).At(0.03f, 0.145f, -0.002f);
    page.Stroke({{-0.03f, 0.022f},
                 {-0.018f, 0.022f},
                 {-0.008f, -0.01f},
                 {0.022f, -0.01f},
                 {0.03f, 0.014f},
                 {-0.014f, 0.014f}},
                0.006f, NEON_AMBER)
        .At(-0.17f, 0.147f, -0.002f);
    page.Disc(0.005f, NEON_AMBER, 6).At(-0.174f, 0.125f, -0.002f).Repeat(2, {0.023f, 0, 0});

    // Cards 0.18 wide at -0.2, 0 and 0.2 leave gaps of 0.02.
    float x = -0.2f;
    for (const Color goods : {NEON_CYAN, NEON_MAGENTA, NEON_AMBER}) {
        page.Quad({0.18f, 0.24f}, INDIGO_DARK).At(x, -0.04f, -0.001f);
        page.Quad({0.11f, 0.07f}, goods).At(x, 0.025f, -0.002f);
        page.Quad({0.04f, 0.012f}, STEEL).At(x, -0.02f, -0.002f);
        page.Quad({0.13f, 0.008f}, GREY).At(x, -0.055f, -0.002f).Repeat(2, {0, -0.02f, 0});
        page.Quad({0.13f, 0.035f}, GREEN).At(x, -0.125f, -0.002f);
        x += 0.2f;
    }
    return page;
}

} // namespace

MeshPtr AdminDeskModel() {
    constexpr Vec3 SIZE = layout::ADMIN_DESK_SIZE;
    // The top is 0.045 thick, and whatever carries it ends at this height.
    constexpr float UNDERSIDE = SIZE.y - 0.045f;
    Model desk;
    desk.BevelBox({SIZE.x, SIZE.y - UNDERSIDE, SIZE.z}, 0.01f, WOOD_LIGHT).On(0, UNDERSIDE, 0);
    desk.Box({0.04f, UNDERSIDE, SIZE.z - 0.06f}, WOOD).On(-0.6f, 0, 0);
    desk.Box({0.38f, UNDERSIDE, SIZE.z - 0.08f}, WOOD).On(0.43f, 0, 0.01f);
    // Runs from the side panel at -0.6 to the drawers, whose near edge is at 0.24. These positions
    // don't follow SIZE.x, so a desk of another width needs them changed.
    desk.Box({0.85f, 0.35f, 0.02f}, WOOD_DARK).At(-0.17f, 0.5f, 0.25f);
    // Drawers 0.19 high, set 0.21 apart, leave a gap of 0.02. The handles repeat by the same step
    // to stay with them.
    desk.BevelBox({0.34f, 0.19f, 0.025f}, 0.007f, WOOD_LIGHT).At(0.43f, 0.16f, -0.285f).Repeat(3, {0, 0.21f, 0});
    desk.Box({0.11f, 0.014f, 0.02f}, BRASS).At(0.43f, 0.2f, -0.305f).Repeat(3, {0, 0.21f, 0});

    Model clutter;
    clutter.Cylinder(0.04f, 0.09f, RED).On(-0.42f, 0, -0.13f).Smooth();
    clutter.Disc(0.033f, BROWN, 8).Pitch(90).At(-0.42f, 0.091f, -0.13f);
    clutter.Torus(0.026f, 0.007f, RED, 6, 3).Pitch(90).At(-0.467f, 0.047f, -0.13f);
    clutter.Box({0.15f, 0.025f, 0.21f}, TEAL).Yaw(8).On(0.52f, 0, 0.1f);
    // Lies on the book below, which is 0.025 thick.
    clutter.Box({0.14f, 0.02f, 0.19f}, CREAM).Yaw(-6).On(0.52f, 0.025f, 0.1f);
    clutter.Cylinder(0.065f, 0.018f, CHARCOAL).On(-0.53f, 0, 0.18f);
    clutter.Tube({{-0.53f, 0.01f, 0.18f}, {-0.56f, 0.24f, 0.23f}, {-0.5f, 0.4f, 0.08f}}, 0.008f, BRASS);
    clutter.Cone(0.07f, 0.025f, 0.08f, YELLOW).At(-0.5f, 0.38f, 0.06f).Smooth();
    clutter.Sphere(0.03f, LAMPLIGHT, 6).At(-0.5f, 0.34f, 0.06f).Glow();
    desk.Add(clutter).At(0, SIZE.y, 0);
    return desk.Build();
}

MeshPtr AdminComputerModel() {
    Model computer;
    computer.BevelBox({0.68f, 0.44f, 0.03f}, 0.01f, WHITE).At(0, 0.36f, 0.13f);
    // The housing's front is at 0.13 - 0.015 = 0.115, so the page starts 0.001 ahead of it.
    computer.Add(ShopPage()).At(0, 0.375f, 0.114f).Glow();
    computer.TaperedBox({0.14f, 0.02f}, {0.09f, 0.02f}, 0.3f, STEEL, {0, -0.05f}).On(0, 0, 0.21f);
    computer.RoundedBox({0.22f, 0.012f, 0.17f}, 0.03f, STEEL).On(0, 0, 0.15f);
    computer.Add(KeyboardModel(2)).At(-0.03f, 0, -0.13f);
    computer.Add(MouseModel(2)).At(0.3f, 0, -0.13f);
    return computer.Build();
}

} // namespace content
