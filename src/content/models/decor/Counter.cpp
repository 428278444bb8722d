/*
 * Builds a reception counter and a sideboard out of boxes, lathed profiles and flat quads. Each
 * function fills a local Model and returns it by value, and small props become parts of the larger
 * piece through Add, which yields a shape that can still be turned and moved. On gives the height
 * of a part's underside, At that of its centre. Turns come before the move, so that a prop turns
 * about its own foot and not about the counter's middle.
 */
#include "content/models/decor/Counter.h"

#include "content/models/Palette.h"
#include "content/models/decor/Plants.h"
#include "content/models/decor/Seating.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace palette;

namespace {

/// Its screen faces the staff, and a small read-out the customer.
Model TillModel() {
    Model till;
    till.BevelBox({0.38f, 0.09f, 0.36f}, 0.012f, CHARCOAL).On(0, 0, 0);
    till.Box({0.32f, 0.045f, 0.01f}, SLATE).At(0, 0.045f, 0.18f);
    till.Box({0.05f, 0.14f, 0.04f}, BLACK).On(0, 0.09f, -0.04f);

    // The screen is built facing -z. The half turn about y points it at the staff, and the 28
    // degrees tip it up towards them. Its quads lie a millimetre or two in front of what they
    // cover, as surfaces at one depth would flicker.
    Model screen;
    screen.BevelBox({0.32f, 0.22f, 0.025f}, 0.008f, BLACK);
    screen.Quad({0.29f, 0.19f}, INDIGO_DARK).Glow().At(0, 0, -0.014f);
    // The second Repeat copies the whole row made by the first, so one key becomes a grid of nine.
    screen.Quad({0.045f, 0.04f}, SKY)
        .Glow()
        .At(-0.11f, -0.055f, -0.016f)
        .Repeat(3, {0.055f, 0, 0})
        .Repeat(3, {0, 0.055f, 0});
    screen.Quad({0.08f, 0.012f}, WHITE).Glow().At(0.085f, 0.065f, -0.016f).Repeat(3, {0, -0.028f, 0});
    screen.Quad({0.08f, 0.04f}, NEON_GREEN).Glow().At(0.085f, -0.055f, -0.016f);
    till.Add(screen).Turn({28, 180, 0}).At(0, 0.25f, 0);

    till.Box({0.2f, 0.07f, 0.03f}, BLACK).On(0, 0.09f, -0.14f);
    till.Text("0.00", 0.035f, NEON_GREEN).Glow().At(0, 0.125f, -0.157f);
    return till;
}

Model BellModel() {
    Model bell;
    bell.Cylinder(0.055f, 0.015f, BLACK).On(0, 0, 0);
    bell.Lathe({{0.05f, 0.015f}, {0.042f, 0.045f}, {0.008f, 0.062f}, {0.008f, 0.08f}}, BRASS).Smooth();
    return bell;
}

Model CoffeeMachineModel() {
    Model machine;
    machine.BevelBox({0.34f, 0.4f, 0.16f}, 0.02f, RED).On(0, 0, 0.08f);
    machine.BevelBox({0.34f, 0.13f, 0.3f}, 0.02f, RED).On(0, 0.28f, 0);
    machine.Box({0.3f, 0.03f, 0.16f}, STEEL).On(0, 0, -0.07f);
    machine.Cylinder(0.04f, 0.06f, STEEL, 6).On(0, 0.22f, -0.07f);
    machine.Disc(0.018f, NEON_CYAN, 6).Glow().At(-0.07f, 0.345f, -0.152f).Repeat(3, {0.07f, 0, 0});
    machine.Add(MugModel(WHITE)).At(0, 0.03f, -0.07f);
    return machine;
}

} // namespace

Model CounterModel(Vec3 size, float tillX, float bellX) {
    constexpr float SLAT_PITCH = 0.11f;
    const float front = -size.z / 2 + 0.08f;
    const float underTop = size.y - 0.06f;
    // Rounded down, so that the row stays within the counter's width: 3 m gives 3 / 0.11 = 27
    // slats, the first centred at x = -1.43 and the last at -1.43 + 26 * 0.11 = 1.43.
    const int slats = int(size.x / SLAT_PITCH);

    Model counter;
    counter.Span({-size.x / 2, 0, front}, {size.x / 2 - 0.04f, underTop, size.z / 2 - 0.04f}, INDIGO_DARK);
    counter.Box({0.07f, underTop - 0.17f, 0.03f}, WOOD)
        .Without(engine::FORWARD)
        .Without(-engine::UP)
        .On(-size.x / 2 + 0.07f, 0.12f, front - 0.015f)
        .Repeat(slats, {SLAT_PITCH, 0, 0});
    counter.Box({0.05f, underTop, size.z - 0.04f}, WOOD).On(size.x / 2 - 0.035f, 0, 0);
    counter.BevelBox({size.x, 0.06f, size.z}, 0.015f, WOOD_LIGHT.Shaded(0.9f)).On(0, underTop, 0);
    counter.Box({size.x - 0.08f, 0.022f, 0.02f}, NEON_CYAN).Glow().At(-0.03f, underTop - 0.025f, front - 0.03f);
    counter.Box({size.x - 0.08f, 0.022f, 0.02f}, NEON_MAGENTA).Glow().At(-0.03f, 0.08f, front - 0.01f);

    // Cupboard doors along the staff's side, as many of about that width as fill it between the ends.
    constexpr float DOOR_PITCH = 0.71f;
    constexpr float DOOR_GAP = 0.05f;
    const float doorsWidth = size.x - 0.14f;
    // The width is then divided by this rounded count, so the doors fill it without a remainder:
    // at size.x = 3 it is 2.86, 2.86 / 0.71 rounds to 4 and the pitch becomes 0.715. The minimum
    // of one keeps that division valid on a short counter.
    const int doors = std::max(int(std::round(doorsWidth / DOOR_PITCH)), 1);
    const float pitch = doorsWidth / float(doors);
    Model door;
    door.Box({pitch - DOOR_GAP, 0.72f, 0.02f}, INDIGO).Without(-engine::FORWARD).At(0, 0.5f, 0);
    door.Box({0.16f, 0.02f, 0.03f}, BRASS).At(0, 0.78f, 0.02f);
    // The first door is centred half a pitch in from the left end of the row, at (0.715 - 2.86) /
    // 2 = -1.07 in the same example.
    counter.Add(door).At((pitch - doorsWidth) / 2, 0, size.z / 2 - 0.03f).Repeat(doors, {pitch, 0, 0});

    counter.Add(TillModel()).Yaw(-10).At(tillX - 0.54f, size.y, 0.06f);
    counter.Add(BellModel()).At(bellX + 0.2f, size.y, -0.16f);
    counter.Add(PotPlantModel(WHITE, 2)).At(0.15f, size.y, -0.18f);
    counter.Add(MugModel(YELLOW)).At(bellX - 0.5f, size.y, 0.2f);
    counter.Box({0.3f, 0.02f, 0.22f}, CREAM).Yaw(-10).On(bellX - 0.05f, size.y, 0.12f);
    counter.Box({0.012f, 0.024f, 0.225f}, PLUM).Yaw(-10).On(bellX - 0.05f, size.y, 0.12f);
    Model print;
    print.Ring(0.075f, 0.088f, NEON_AMBER, 16);
    print.Text("$", 0.09f, NEON_AMBER);
    counter.RoundedBox({0.5f, 0.006f, 0.34f}, 0.04f, INDIGO, 2).On(tillX, size.y, -0.08f);
    // Ring and sign are drawn upright, and the quarter turn lays them face up, 2 mm above the mat,
    // which is 6 mm thick.
    counter.Add(print).Glow(0.4f).Pitch(90).At(tillX, size.y + 0.008f, -0.08f);
    return counter;
}

Model SideboardModel() {
    constexpr Vec3 SIZE = SIDEBOARD_SIZE;
    Model board;
    board.Box({SIZE.x - 0.04f, SIZE.y - 0.04f, SIZE.z - 0.04f}, NIGHT).On(0, 0, -SIZE.z / 2 + 0.02f);
    board.BevelBox({SIZE.x, 0.04f, SIZE.z}, 0.01f, WOOD_LIGHT).On(0, SIZE.y - 0.04f, -SIZE.z / 2);
    // The doors' backs touch the body's front at z = -0.41. Three doors of 0.52 at a pitch of 0.54
    // leave gaps of 2 cm; the count is fixed, so a new SIZE.x needs new numbers here.
    board.Box({0.52f, 0.72f, 0.02f}, INDIGO_LIGHT).At(-0.54f, 0.47f, -SIZE.z + 0.03f).Repeat(3, {0.54f, 0, 0});
    board.Box({0.14f, 0.02f, 0.03f}, BRASS).At(-0.54f, 0.75f, -SIZE.z + 0.01f).Repeat(3, {0.54f, 0, 0});
    board.Add(CoffeeMachineModel()).At(-0.45f, SIZE.y, -0.25f);
    board.Add(MugModel(TEAL)).At(-0.1f, SIZE.y, -0.22f);
    board.Add(MugModel(PINK)).Yaw(50).At(0.04f, SIZE.y, -0.3f);
    board.Add(PotPlantModel(TERRACOTTA, 3)).At(0.6f, SIZE.y, -0.25f);
    return board;
}

} // namespace content
