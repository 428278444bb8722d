/*
 * Furnishes the front left of the club: the counter with its wall, the staff's runner, the marks
 * where queues begin, and small decor on the front wall and the window sill. AddReception calls
 * the helpers one after another, and each adds its own scenery under the club without using what
 * another made. They agree through the shared layout poses, so moving the counter or a queue there
 * moves the till, the bell, the runner and the marks with it.
 */
#include "content/world/club/Reception.h"

#include "content/models/Palette.h"
#include "content/models/decor/Counter.h"
#include "content/models/decor/Fittings.h"
#include "content/models/decor/NeonArt.h"
#include "content/models/decor/Plants.h"
#include "content/models/decor/Posters.h"
#include "content/models/decor/Seating.h"
#include "content/world/club/Furnishing.h"

namespace content {

using namespace layout;
using namespace palette;

namespace {

void AddCounter(const Scenery& club) {
    // The counter stands with its length along the room's z, so a difference in z is an x on the
    // counter. This puts till and bell level with the heads of their queues and holds only while
    // the counter keeps that direction.
    const float tillX = CHECKOUT_QUEUE[0].position.z - COUNTER.position.z;
    const float bellX = DESK_QUEUE[0].position.z - COUNTER.position.z;
    club.Put("Counter", COUNTER)
        .Show(CounterModel(COUNTER_SIZE, tillX, bellX))
        .Solid(COUNTER_SIZE)
        .Halo({0, 0.91f, -0.36f}, NEON_CYAN.WithAlpha(0.25f), 0.12f, COUNTER_SIZE.x - 0.2f)
        .Lamp({0, 0.2f, -0.5f}, {.color = NEON_MAGENTA, .intensity = 0.1f, .range = 1.6f, .length = COUNTER_SIZE.x});
    for (float x : {-1.35f, 1.45f}) {
        // Pendants are placed in the club's coordinates, unlike the halo and lamp above, so the
        // point on the counter is converted first.
        AddPendant(club, COUNTER.ToWorld({x, 2.6f, 0}), BRASS, 0.45f);
    }
}

void AddLogoWall(const Scenery& club) {
    constexpr Vec2 PANEL{3.7f, ROOM_HEIGHT};
    Model board;
    // Modelled lying flat so that the rounding falls on the board's outline, then pitched upright.
    board.RoundedBox({2.8f, 0.03f, 1.5f}, 0.12f, NIGHT, 2).Pitch(90).At(0, 2.15f, -0.07f);
    board.Add(LogoNeonModel()).At(0, 2.17f, -0.11f);
    // Half the panel's width from the front corner, so the slats cover z from 0 to 3.7. Board,
    // neon and glow sit at growing distances from the wall to stay in front of each other.
    club.Put("LogoWall", OnLeftWall(PANEL.x / 2))
        .Show(SlatPanelModel(PANEL))
        .Show(board)
        .NeonGlow({0.48f, 2.47f, -0.18f}, NEON_CYAN, {1.3f, 0.5f})
        .NeonGlow({0, 1.77f, -0.18f}, NEON_MAGENTA, {2.3f, 0.45f});

    const Pose sideboard = OnLeftWall(1.05f);
    club.Put("Sideboard", sideboard)
        .Show(SideboardModel())
        .Solid({-SIDEBOARD_SIZE.x / 2, 0, -SIDEBOARD_SIZE.z}, {SIDEBOARD_SIZE.x / 2, SIDEBOARD_SIZE.y, 0});
}

/// A lit runner down the staff's side, from behind the till to past the counter's end, where it shows the room the way
/// round to the admin computer.
void AddStaffRunner(const Scenery& club) {
    constexpr float END_Z = COUNTER.position.z + COUNTER_SIZE.x / 2;
    constexpr float FROM_Z = 0.4f;
    constexpr float TO_Z = END_Z + 1.0f;
    constexpr float X = SHOP_EXIT.position.x;
    // A rug's length runs along x, and the turn by 90 degrees lays it along z.
    club.Put("Runner", {{X, 0, (FROM_Z + TO_Z) / 2}, 90}).Show(RugModel({TO_Z - FROM_Z, 1.1f}, PLUM, ORANGE));
    AddDownlight(club, {X, 0, END_Z + 0.45f}, 1.6f);
}

/// A disc on the floor where the head of a queue stands.
void AddServiceMark(const Scenery& club, const Pose& place, std::string_view symbol, Color color) {
    Model print;
    print.Disc(0.36f, INDIGO_DARK, 20);
    // The prints lie 4 mm in front of the disc, which becomes 4 mm above it once the mark is
    // pitched flat.
    print.Ring(0.29f, 0.32f, color, 20).Glow(0.6f).At(0, 0, -0.004f);
    print.Text(symbol, 0.2f, color).Glow(0.6f).At(0, 0, -0.004f);
    Model mark;
    mark.Add(print).Pitch(90).At(0, 0.004f, 0);
    club.Put("ServiceMark", place).Show(mark);
}

} // namespace

void AddReception(const Scenery& club) {
    AddCounter(club);
    AddLogoWall(club);
    AddStaffRunner(club);
    AddServiceMark(club, DESK_QUEUE[0], "PC", NEON_CYAN);
    AddServiceMark(club, CHECKOUT_QUEUE[0], "$", NEON_AMBER);

    club.Put("NoticeBoard", OnFrontWall(-5.2f, 1.65f)).Show(NoticeBoardModel());
    club.Put("Clock", OnFrontWall(-4.1f, 2.3f)).Show(WallClockModel());
    club.Put("AirConditioner", OnFrontWall(-5.2f, 2.8f)).Show(AirConditionerModel());
    // The sill board in the room is 0.06 thick and centred at 0.6, so 0.63 is its upper face. Both
    // plants stand in the window that spans x from -3.0 to 0.3.
    club.Put("SillPlant", {{-2.4f, 0.63f, -0.02f}}).Show(PotPlantModel(TERRACOTTA, 1));
    club.Put("SillPlant", {{-2.05f, 0.63f, -0.02f}}).Show(PotPlantModel(TEAL, 6));
    club.Put("ExitSign", OnFrontWall(DOOR_X, 2.6f)).Show(ExitSignModel());
    club.Put("Runner", {{DOOR_X, 0, 2.1f}, 90}).Show(RugModel({3.6f, 1.5f}, PLUM, ORANGE));

    AddWallLamp(club, OnFrontWall(-3.5f, 1.75f));
    AddDownlight(club, {-5.2f, 0, 2.7f}, 1.5f);
    AddDownlight(club, {-1.9f, 0, 1.1f}, 1.9f);
    AddDownlight(club, {-1.9f, 0, 3.1f}, 1.9f);
    AddDownlight(club, {DOOR_X, 0, 1.3f}, 2.2f);
    for (float x : {-0.2f, 2.0f}) {
        AddDownlight(club, {x, 0, 3.49f}, 1.2f);
    }
}

} // namespace content
