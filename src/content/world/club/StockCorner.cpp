/*
 * Furnishes the back left corner where goods arrive: the floor covering, marks on the delivery
 * spots, the goods door, tools, and signs and lights around the racks. Floor prints are drawn
 * upright and pitched flat, stacked a few millimetres apart so that they don't flicker. The
 * delivery marks follow the layout's spots, and the signs and rack lights follow the middle rack,
 * so those move with the layout, while much of the rest has fixed places.
 */
#include "content/world/club/StockCorner.h"

#include "content/models/Palette.h"
#include "content/models/decor/Fittings.h"
#include "content/models/decor/NeonArt.h"
#include "content/models/decor/Posters.h"
#include "content/models/decor/Workshop.h"
#include "content/world/club/Furnishing.h"

namespace content {

using namespace layout;
using namespace palette;

namespace {

// Corners of the apron as x and z of the room.
constexpr Vec2 APRON_FROM{-ROOM_HALF_WIDTH, 6.95f};
constexpr Vec2 APRON_TO{-3.5f, ROOM_DEPTH};
constexpr float WORKSHOP_Z = 8.75f;

// The outline repeats its first point to close the screen; neck and foot are two quads below it.
Model ScreenSymbol(Color color) {
    Model symbol;
    symbol.Stroke({{-0.16f, -0.06f}, {-0.16f, 0.14f}, {0.16f, 0.14f}, {0.16f, -0.06f}, {-0.16f, -0.06f}}, 0.03f, color);
    symbol.Quad({0.04f, 0.06f}, color).At(0, -0.105f, 0);
    symbol.Quad({0.18f, 0.03f}, color).At(0, -0.15f, 0);
    return symbol;
}

// Half a bottle with its straight side on x = 0, so that the mirrored half joins without a gap.
Model BottleSymbol(Color color) {
    Model symbol;
    symbol.Polygon({{0, 0.18f}, {0.028f, 0.18f}, {0.028f, 0.1f}, {0.07f, 0.03f}, {0.07f, -0.18f}, {0, -0.18f}}, color)
        .MirrorX();
    return symbol;
}

/// A frame around a symbol of what is delivered there.
void AddDeliveryMarks(const Scenery& club, std::span<const Pose> spots, const Model& symbol, Color color) {
    // A copy, as the ring is added to it and the caller's symbol stays as it was.
    Model print = symbol;
    print.Ring(0.49f, 0.53f, color, 4);
    Model mark;
    // Twice the apron's height of 0.004, which keeps the marks above it.
    mark.Add(print).Glow(0.35f).Pitch(90).At(0, 0.008f, 0);
    for (const Pose& spot : spots) {
        club.Put("DeliveryMark", spot).Show(mark);
    }
}

/// Rubber flooring with a warning line along its open sides.
Model ApronModel() {
    Model print;
    // Pitching turns y into z, so the corners can be used as they are, and the model needs no pose
    // of its own.
    print.Quad(APRON_TO - APRON_FROM, SLATE).At({(APRON_FROM + APRON_TO) / 2.0f, 0});
    // Runs along the front and right edges; the other two edges meet the walls.
    print.Stroke({APRON_FROM, {APRON_TO.x, APRON_FROM.y}, APRON_TO}, 0.07f, YELLOW).At(0, 0, -0.004f);
    Model apron;
    apron.Add(print).Pitch(90).At(0, 0.004f, 0);
    return apron;
}

} // namespace

void AddStockCorner(const Scenery& club) {
    club.Put("Apron").Show(ApronModel());
    AddDeliveryMarks(club, COMPONENT_DELIVERIES, ScreenSymbol(SKY), SKY);
    AddDeliveryMarks(club, PRODUCT_DELIVERIES, BottleSymbol(ORANGE), ORANGE);

    club.Put("GoodsDoor", OnBackWall(-5.0f)).Show(RollerDoorModel({2.3f, 2.3f}));
    club.Put("Extinguisher", OnBackWall(-3.4f, 1.05f)).Show(ExtinguisherModel());
    // Hangs at z = 9.9 like the room's cable tray and gets the height that is left above 2 m.
    club.Put("NetworkCabinet", OnLeftWall(9.9f, 2.0f)).Show(NetworkCabinetModel(ROOM_HEIGHT - 2.0f));
    club.Put("Poster", OnLeftWall(TRASH_CART.position.z, 2.05f)).Show(PosterModel(Poster::Heart));
    club.Put("Poster", OnBackWall(-3.35f, 2.3f)).Show(PosterModel(Poster::Castle));
    club.Put("Pegboard", OnLeftWall(WORKSHOP_Z, 1.62f)).Show(PegboardModel());
    club.Put("Spares", OnLeftWall(WORKSHOP_Z, 2.25f)).Show(SparesShelfModel());
    club.Put("HandTruck", OnLeftWall(WORKSHOP_Z - 0.3f))
        .Show(HandTruckModel())
        .Solid({-HAND_TRUCK_SIZE.x / 2, 0, -HAND_TRUCK_SIZE.z}, {HAND_TRUCK_SIZE.x / 2, HAND_TRUCK_SIZE.y, 0});

    const float racksZ = RACKS[1].position.z;
    // The three signs are 0.95 m apart along the wall, centred on the middle rack.
    AddNeonSign(club, OnLeftWall(racksZ - 0.95f, 2.55f), DrinkNeonModel(), NEON_AMBER, {0.5f, 0.6f});
    AddNeonSign(club, OnLeftWall(racksZ, 2.52f), DoughnutNeonModel(), NEON_MAGENTA, {0.6f, 0.6f});
    AddNeonSign(club, OnLeftWall(racksZ + 0.95f, 2.55f), CrispsNeonModel(), NEON_GREEN, {0.5f, 0.6f});

    for (float aside : {-0.6f, 0.6f}) {
        AddDownlight(club, RACKS[1].ToWorld({aside, 0, -1.1f}), 1.5f);
    }
    AddWallLamp(club, OnBackWall(-5.0f, 2.8f));
    club.Lamp({-5.0f, 2.0f, 9.2f}, {.color = LAMPLIGHT, .intensity = 0.6f, .range = 4, .radius = 0.4f});
    AddDownlight(club, {-5.1f, 0, 8.0f}, 2.8f);
    AddDownlight(club, {-5.0f, 0, 9.55f}, 2.2f);
    AddPendant(club, {-3.4f, 2.6f, racksZ + 0.4f}, TEAL, 0.9f);
}

} // namespace content
