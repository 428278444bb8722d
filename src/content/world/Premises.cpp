#include "content/world/Premises.h"

#include "content/world/club/ClubFront.h"
#include "content/world/club/GamingFloor.h"
#include "content/world/club/Reception.h"
#include "content/world/club/Room.h"
#include "content/world/club/SofaCorner.h"
#include "content/world/club/StockCorner.h"
#include "content/world/street/Kerbside.h"
#include "content/world/street/Neighbours.h"
#include "content/world/street/Street.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Scene.h"

namespace content {

using namespace layout;

namespace {

/// The working furniture has colliders of its own, but people keep out of its place even while it is not there.
void KeepFurnitureClear(const Scenery& club) {
    for (const Pose& table : TABLES) {
        // The chair's box ends at the seat, and the desk's a little inside its front edge. That leaves a place at the
        // seat's right from which it is near enough to sit down.
        club.Put("TablePlace", table)
            .KeepClear({-DESK_SIZE.x / 2, 0, -0.25f}, {DESK_SIZE.x / 2, DESK_SIZE.y, DESK_SIZE.z / 2})
            .KeepClear(SEAT_OFFSET + Vec3(-0.28f, 0, -0.33f), {-0.02f, DESK_SIZE.y, 0});
    }
    for (const Pose& rack : RACKS) {
        club.Put("RackPlace", rack).KeepClear(RACK_SIZE);
    }
    club.Put("AdminPlace", ADMIN_DESK).KeepClear(ADMIN_DESK_SIZE);
    club.Put("CartPlace", TRASH_CART).KeepClear(TRASH_CART_SIZE);
    club.Put("BatPlace", BAT_STAND).KeepClear(TOOL_STAND_SIZE);
    club.Put("BroomPlace", BROOM_STAND).KeepClear(TOOL_STAND_SIZE);
}

void SetDusk(engine::Atmosphere& atmosphere) {
    atmosphere.skyLight = Color::Hex(0x6668A4);
    atmosphere.detailMin = {-ROOM_HALF_WIDTH, 0, 0};
    atmosphere.detailMax = {ROOM_HALF_WIDTH, ROOM_HEIGHT, ROOM_DEPTH};
}

} // namespace

void AddPremises(engine::Scene& scene) {
    SetDusk(scene.GetSystem<engine::Atmosphere>());

    const Scenery club(scene.AddObject("Club"));
    AddRoom(club);
    AddClubFront(club);
    AddReception(club);
    AddGamingFloor(club);
    AddStockCorner(club);
    AddSofaCorner(club);
    KeepFurnitureClear(club);

    const Scenery street(scene.AddObject("Street"));
    AddStreet(street);
    AddNeighbours(street);
    AddKerbside(street);
}

} // namespace content
