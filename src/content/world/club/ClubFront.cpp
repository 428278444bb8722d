/*
 * Dresses the street side of the club: upper floors, lit name, canopy, neon, bench and hedges.
 * Most of it hangs on one "Front" node at the line of the house fronts, where z is 0 at the wall
 * and falls towards the street. The open sign alone is placed in the club's own coordinates.
 */
#include "content/world/club/ClubFront.h"

#include "content/models/Palette.h"
#include "content/models/decor/Lamps.h"
#include "content/models/decor/NeonArt.h"
#include "content/models/street/Houses.h"
#include "content/models/street/StreetFurniture.h"
#include "content/screens/Widget.h"
#include "content/world/club/Furnishing.h"
#include "game/core/OpenCloseClub.h"

namespace content {

using namespace layout;
using namespace palette;

namespace {

/// Hangs in the window beside the door and reads from both sides.
void AddOpenSign(const Scenery& club) {
    constexpr Vec2 SIZE{0.8f, 0.36f};
    constexpr float HEIGHT = 1.68f;
    constexpr float UNITS_A_METRE = 500;
    constexpr Vec2 RIM = SIZE / 2.0f - 0.025f;
    Model board;
    board.BevelBox({SIZE, 0.04f}, 0.012f, BLACK);
    // The path ends where it began, which closes the rim. It runs 3 mm beyond the board's face at
    // 0.02, and the mirror gives the back the same rim.
    board.Stroke({RIM, {RIM.x, -RIM.y}, -RIM, {-RIM.x, RIM.y}, RIM}, 0.012f, WHITE).Glow().At(0, 0, -0.023f).MirrorZ();
    // The rods rise from the sign's top edge to the height of the door's top, which is measured
    // here from the sign's middle.
    board.Rod({0.3f, SIZE.y / 2, 0}, {0.3f, DOOR_SIZE.y - HEIGHT, 0}, 0.005f, STEEL, 3).MirrorX();

    const Scenery sign = club.Put("OpenSign", {{-0.28f, HEIGHT, -0.08f}}).Show(board);
    auto& openClose = sign.Object().Add<game::OpenCloseClub>();
    // Two canvases back to back, just beyond the rims; the half turn makes the second one readable
    // from the other side. Both texts start empty and go to the same component.
    for (const Pose& face : {Pose{{0, 0, -0.026f}, 0}, Pose{{0, 0, 0.026f}, 180}}) {
        // The canvas is 400 by 180 units, and the scale of 1/500 brings it back to 0.8 by 0.36
        // metres.
        const Widget canvas = Widget::InWorld(sign.Put("Face", face).Object(), SIZE * UNITS_A_METRE, 1 / UNITS_A_METRE);
        engine::TextStyle style = theme::TITLE;
        style.size = 112;
        openClose._text.push_back(canvas.Text("", style).OneLine());
    }
}

void AddName(const Scenery& front) {
    constexpr float HEIGHT = 4.1f;
    Model name;
    name.BevelBox({8.2f, 1.25f, 0.16f}, 0.04f, NIGHT).At(0, 0, -0.08f);
    name.Neon("LAN", 0.7f, NEON_CYAN).At(-2.55f, 0, -0.22f);
    name.Neon("LOUNGE", 0.7f, NEON_MAGENTA).At(1.5f, 0, -0.22f);
    // Two glowing lines, at -0.53 and 0.53, just inside the board's edges at 0.625.
    name.Box({7.9f, 0.03f, 0.03f}, NEON_VIOLET).Glow().At(0, -0.53f, -0.18f).Repeat(2, {0, 1.06f, 0});
    front.Put("Name", {{DOOR_X - 0.3f, HEIGHT, 0}})
        .Show(name)
        .NeonGlow({-2.55f, 0, -0.4f}, NEON_CYAN, {2.0f, 0.9f}, 0.6f)
        .NeonGlow({1.5f, 0, -0.4f}, NEON_MAGENTA, {4.0f, 0.9f}, 0.6f);
}

// One lamp stands in for the light of both downlights. It hangs at 2.3, clear of the slab's
// underside at 2.58.
void AddCanopy(const Scenery& front) {
    Model canopy;
    canopy.BevelBox({2.6f, 0.14f, 1.1f}, 0.03f, NIGHT).At(0, 2.65f, -0.55f);
    // Follows the three free edges and leaves out the one at the wall.
    canopy.Tube({{-1.3f, 2.65f, 0}, {-1.3f, 2.65f, -1.1f}, {1.3f, 2.65f, -1.1f}, {1.3f, 2.65f, 0}}, 0.022f, NEON_CYAN)
        .Glow();
    canopy.Rod({1.15f, 2.7f, -0.95f}, {1.15f, 3.25f, 0}, 0.012f, STEEL).MirrorX();
    canopy.Add(DownlightModel()).At(0.7f, 2.66f, -0.55f).MirrorX();
    canopy.RoundedBox({1.6f, 0.012f, 0.8f}, 0.08f, PLUM).On(0, 0, -0.5f);
    front.Put("Canopy", {{DOOR_X, 0, 0}})
        .Show(canopy)
        .Lamp({0, 2.3f, -0.7f}, {.color = LAMPLIGHT, .intensity = 0.7f, .range = 5, .length = 1.4f});
}

} // namespace

void AddClubFront(const Scenery& club) {
    const Scenery front = club.Put("Front", {{0, 0, NEAR_FRONTS_Z}});
    // As wide as the room with both its side walls.
    front.Show(UpperFloorsModel(2 * (ROOM_HALF_WIDTH + WALL_THICKNESS), 1, INDIGO, 4, 1.4f));
    AddName(front);
    AddCanopy(front);
    AddOpenSign(club);
    // A wider halo would show through the wall.
    AddNeonSign(front, {{-4.8f, 1.7f, 0}}, GamepadNeonModel(), NEON_MAGENTA, {1.1f, 0.2f});
    front.Put("Bench", {{-4.8f, 0, -0.35f}}).Show(BenchModel()).Solid(BENCH_SIZE);
    for (float x : {-2.2f, -0.6f, 4.65f}) {
        front.Put("Hedge", {{x, 0, -0.33f}}).Show(HedgeModel()).Solid(HEDGE_SIZE);
    }
}

} // namespace content
