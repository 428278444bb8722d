/*
 * Furnishes the front right corner of the club with seats, a lamp, plants and wall decor, and
 * hangs string lights along the front. It is one function that only adds scenery under the club,
 * with colliders for the furniture that stands on the floor.
 */
#include "content/world/club/SofaCorner.h"

#include "content/models/Palette.h"
#include "content/models/decor/Fittings.h"
#include "content/models/decor/Lamps.h"
#include "content/models/decor/NeonArt.h"
#include "content/models/decor/Plants.h"
#include "content/models/decor/Seating.h"
#include "content/world/club/Furnishing.h"

namespace content {

using namespace layout;
using namespace palette;

void AddSofaCorner(const Scenery& club) {
    // The axis of the group: rug, sofa, table, neon sign and trophies share it, so they move
    // together.
    constexpr float MIDDLE_Z = 1.95f;
    club.Put("Rug", {{4.95f, 0, MIDDLE_Z}, 90}).Show(RugModel({2.9f, 2.3f}, INDIGO_LIGHT.Shaded(0.8f), PINK));
    club.Put("Sofa", {{6.03f, 0, MIDDLE_Z}, 90}).Show(SofaModel()).Solid(SOFA_SIZE);
    club.Put("CoffeeTable", {{4.95f, 0, MIDDLE_Z}, 90}).Show(CoffeeTableModel()).Solid(COFFEE_TABLE_SIZE);
    club.Put("Beanbag", {{4.2f, 0, 0.75f}, -150}).Show(BeanbagModel(ORANGE)).Solid(BEANBAG_SIZE);
    club.Put("FloorLamp", {{6.1f, 0, 0.45f}})
        .Show(FloorLampModel())
        .Solid({0.4f, 1.7f, 0.4f})
        .Halo({0, FLOOR_LAMP_HEIGHT, 0}, NEON_AMBER.WithAlpha(0.3f), 0.55f)
        .Lamp({0, FLOOR_LAMP_HEIGHT, 0}, {.color = LAMPLIGHT, .intensity = 0.4f, .range = 4, .radius = 0.32f});
    AddPalm(club, {{6.0f, 0, 3.4f}, 70}, TERRACOTTA);

    AddNeonSign(club, OnRightWall(MIDDLE_Z, 2.35f), GamepadNeonModel(), NEON_MAGENTA, {1.3f, 0.75f});
    club.Put("Trophies", OnRightWall(MIDDLE_Z, 1.4f)).Show(TrophyShelfModel());
    club.Put("Tiles", OnRightWall(3.5f, 2.4f)).Show(HexTilesModel(NEON_CYAN));
    club.Put("SillPlant", {{5.2f, 0.63f, -0.02f}}).Show(PotPlantModel(YELLOW, 5));
    AddDownlight(club, {5.1f, 0, MIDDLE_Z + 0.5f}, 2.0f);

    Model garland;
    // Three strings of 3 m run from x = -2.9 to 6.1. The single lamp below stands for all of them:
    // it is centred at 1.6 and is 9 long, so a change to the strings must be carried over.
    garland.Add(StringLightsModel({0, 0, 0}, {3.0f, 0, 0}, 0.22f, 8)).At(-2.9f, 3.08f, 0.04f).Repeat(3, {3.0f, 0, 0});
    club.Put("Garland").Show(garland).Lamp({1.6f, 2.8f, 0.35f},
                                           {.color = LAMPLIGHT, .intensity = 0.35f, .range = 2.5f, .length = 9});
}

} // namespace content
