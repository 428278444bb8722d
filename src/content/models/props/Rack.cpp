/*
 * Builds the frame of a rack and one loose board as separate meshes, both sized from the layout's
 * rack dimensions. Both are INNER_WIDTH wide inside, so a board fits between the sides. Each mesh
 * is built on the first call and kept in a static, so later calls return the same pointer.
 */
#include "content/models/Palette.h"
#include "content/models/kit/Model.h"
#include "content/models/props/WorkFurniture.h"
#include "content/world/Layout.h"

namespace content {

using namespace palette;

namespace {

constexpr Vec3 SIZE = layout::RACK_SIZE;
constexpr float SIDE = 0.03f;
constexpr float INNER_WIDTH = SIZE.x - 2 * SIDE;

} // namespace

MeshPtr RackModel() {
    static const MeshPtr MESH = [] {
        // Stops 0.04 below the first shelf height. The strip along a board's front hangs 0.04
        // below the board's top, so on a shelf at that height it just meets the cupboard.
        constexpr float CUPBOARD_HEIGHT = layout::SHELF_HEIGHTS.front() - 0.04f;
        constexpr float FRONT = -SIZE.z / 2;
        Model rack;
        rack.BevelBox({SIDE, SIZE.y, SIZE.z}, 0.006f, WOOD).On((SIZE.x - SIDE) / 2, 0, 0).MirrorX();
        rack.Box({INNER_WIDTH, SIZE.y, 0.02f}, INDIGO_LIGHT).On(0, 0, SIZE.z / 2 - 0.01f);
        rack.Box({INNER_WIDTH, 0.09f, SIZE.z - 0.01f}, CHARCOAL).On(0, SIZE.y - 0.09f, 0);
        rack.Quad({INNER_WIDTH - 0.1f, 0.016f}, NEON_AMBER).At(0, SIZE.y - 0.045f, FRONT + 0.003f).Glow();

        rack.Box({INNER_WIDTH, CUPBOARD_HEIGHT, SIZE.z - 0.06f}, CHARCOAL).On(0, 0, 0.01f);
        rack.BevelBox({INNER_WIDTH / 2 - 0.015f, CUPBOARD_HEIGHT - 0.09f, 0.025f}, 0.008f, WOOD)
            .On(INNER_WIDTH / 4, 0.075f, FRONT + 0.03f)
            .MirrorX();
        rack.Box({0.014f, 0.11f, 0.02f}, BRASS).At(0.05f, CUPBOARD_HEIGHT - 0.12f, FRONT + 0.01f).MirrorX();
        return rack.Build();
    }();
    return MESH;
}

MeshPtr ShelfModel() {
    static const MeshPtr MESH = [] {
        Model shelf;
        shelf.Box({INNER_WIDTH, 0.035f, SIZE.z - 0.03f}, WOOD_LIGHT).At(0, -0.0175f, 0);
        shelf.Box({INNER_WIDTH, 0.046f, 0.012f}, CHARCOAL).At(0, -0.017f, 0.01f - SIZE.z / 2);
        shelf.Quad({INNER_WIDTH, 0.007f}, LAMPLIGHT).At(0, -0.034f, 0.003f - SIZE.z / 2).Glow();
        // The strip's face is at 0.004 - SIZE.z / 2. The flat parts step 0.001 forward each, label
        // and then text, so that they do not share a plane and flicker.
        shelf.Quad({0.08f, 0.026f}, CREAM).At(0, -0.012f, 0.003f - SIZE.z / 2);
        shelf.Text("$", 0.016f, RED).At(0, -0.012f, 0.002f - SIZE.z / 2);
        return shelf.Build();
    }();
    return MESH;
}

} // namespace content
