/*
 * Builds wall pieces from solid boxes and thin flat shapes that look towards -z. Detail is stacked
 * towards the viewer: first a body, then quads, strokes and text a few millimetres further to -z,
 * because surfaces at equal depth would flicker. Groups such as a trophy or a network switch are
 * built once in a Model of their own and added as a unit, which lets them be scaled, tilted or
 * repeated whole. Without drops faces that end up against the wall or a neighbour.
 */
#include "content/models/decor/Fittings.h"

#include "content/models/Palette.h"
#include "content/models/decor/Plants.h"

#include <array>

namespace content {

using namespace palette;

namespace {

// The lathed profile is a list of radius and height pairs, from the stem's foot on top of the
// plinth to the rim at 0.28. One handle is bent on the right and mirrored.
Model TrophyModel(Color metal) {
    Model trophy;
    trophy.Box({0.1f, 0.05f, 0.1f}, BLACK).On(0, 0, 0);
    trophy.Lathe({{0.04f, 0.05f}, {0.012f, 0.08f}, {0.012f, 0.13f}, {0.06f, 0.18f}, {0.075f, 0.28f}}, metal)
        .Glow(0.25f);
    trophy.Tube(Upright(Arc({0.065f, 0.22f}, 0.042f, -100, 90, 3)), 0.007f, metal, 3).MirrorX();
    return trophy;
}

} // namespace

Model SlatPanelModel(Vec2 size) {
    // Rounded down, so the pitch is 0.14 or a little more and the slats fill the width: 1 m gives
    // 7 slats at a pitch of 0.143, each 0.089 wide. The width must be at least 0.14, as the next
    // line divides by this count.
    const int slats = int(size.x / 0.14f);
    const float pitch = size.x / float(slats);
    Model panel;
    panel.Box({size, 0.03f}, NIGHT).Without(engine::FORWARD).On(0, 0, -0.015f);
    panel.Box({pitch * 0.62f, size.y, 0.025f}, WOOD_DARK)
        .Without(engine::FORWARD)
        .Without(engine::UP)
        .Without(-engine::UP)
        .On((pitch - size.x) / 2, 0, -0.04f)
        .Repeat(slats, {pitch, 0, 0});
    return panel;
}

Model WallClockModel() {
    Model clock;
    clock.Cylinder(0.24f, 0.05f, BLACK, 16).Pitch(90).At(0, 0, -0.025f);
    clock.Disc(0.21f, CREAM, 16).Glow(0.4f).At(0, 0, -0.053f);
    clock.Quad({0.014f, 0.04f}, CHARCOAL).At(0, 0.17f, -0.056f).Around(12, engine::FORWARD);
    // One bent stroke makes both hands: it comes in along the shorter one, 0.11 long, and leaves
    // along the longer, 0.15 long.
    clock.Stroke({{-0.09f, -0.06f}, {0, 0}, {0.13f, 0.08f}}, 0.018f, BLACK).At(0, 0, -0.058f);
    return clock;
}

Model TrophyShelfModel() {
    Model shelf;
    shelf.Box({1.5f, 0.04f, 0.24f}, WOOD_LIGHT).At(0, -0.02f, -0.12f);
    shelf.Rod({0.55f, -0.2f, 0}, {0.55f, -0.03f, -0.18f}, 0.012f, BLACK).MirrorX();
    // Scaled about its own foot before it is moved, so the larger trophy still stands on the
    // board.
    shelf.Add(TrophyModel(BRASS)).Scale(1.25f).At(0.1f, 0, -0.12f);
    shelf.Add(TrophyModel(STEEL)).At(-0.17f, 0, -0.12f);
    float x = -0.68f;
    for (Color cover : {RED, SKY, YELLOW, PURPLE, GREEN, ORANGE}) {
        // The cover's red channel varies the height, from 0.17 without red to 0.23 at full red.
        shelf.Box({0.04f, 0.17f + cover.r * 0.06f, 0.15f}, cover).On(x, 0, -0.1f);
        x += 0.046f;
    }
    shelf.Add(PotPlantModel(PINK, 4)).At(0.52f, 0, -0.14f);
    return shelf;
}

Model NetworkCabinetModel(float cableRise) {
    Model cabinet;
    cabinet.BevelBox({0.62f, 0.6f, 0.26f}, 0.015f, CHARCOAL).At(0, 0, -0.13f);
    cabinet.Quad({0.54f, 0.52f}, BLACK).At(0, 0, -0.263f);

    Model unit;
    unit.Quad({0.5f, 0.09f}, SLATE);
    unit.Quad({0.03f, 0.026f}, BLACK).At(-0.2f, -0.015f, -0.003f).Repeat(8, {0.05f, 0, 0});
    unit.Quad({0.014f, 0.012f}, NEON_GREEN).Glow().At(-0.2f, 0.022f, -0.003f).Repeat(6, {0.05f, 0, 0});
    unit.Quad({0.02f, 0.02f}, NEON_AMBER).Glow().At(0.215f, 0, -0.003f);
    cabinet.Add(unit).At(0, -0.18f, -0.267f).Repeat(4, {0, 0.12f, 0});

    float x = -0.15f;
    for (Color cable : {YELLOW, SKY, RED}) {
        // Each patch cable runs from the top switch to the third one down. Ports lie 0.015 below a
        // switch's middle, so the ends are at 0.18 - 0.015 = 0.165 and -0.06 - 0.015 = -0.075, and
        // the step of 0.1 in x is two ports. If the switches or ports move, these ends must
        // follow.
        cabinet.Tube({{x, 0.165f, -0.27f}, {x, 0.1f, -0.31f}, {x + 0.1f, -0.1f, -0.31f}, {x + 0.1f, -0.075f, -0.27f}},
                     0.007f, cable, 3);
        // The upper end is measured from the cabinet's centre, not from its top at 0.3, so the
        // visible cable is `cableRise` - 0.3 long.
        cabinet.Rod({x / 2, 0.3f, -0.03f}, {x / 2, cableRise, -0.03f}, 0.014f, cable);
        x += 0.1f;
    }
    return cabinet;
}

Model RollerDoorModel(Vec2 size) {
    constexpr int LATHS = 12;
    const float lath = size.y / LATHS;
    Model door;
    // One lath stands out 0.055 over its middle and 0.03 at its edges, which forms the grooves.
    // The quarter turn lays the extruded length across the door. Without follows the turn, so its
    // directions are those of the finished door: the back, the two ends and the flat joints
    // between laths go.
    door.Extrude({{0, 0}, {0.03f, 0}, {0.055f, lath * 0.2f}, {0.055f, lath * 0.8f}, {0.03f, lath}, {0, lath}}, size.x,
                 GREY)
        .Yaw(90)
        .Without(engine::FORWARD)
        .Without(engine::RIGHT)
        .Without(-engine::RIGHT)
        .Without(engine::UP)
        .Without(-engine::UP)
        .Repeat(LATHS, {0, lath, 0});
    door.Box({0.1f, size.y, 0.09f}, YELLOW).On(size.x / 2, 0, -0.045f).MirrorX();
    // The five stripes climb each post from 0.03 to 0.03 + 4 * 0.22 + 0.2 = 1.11, whatever the
    // door's height.
    door.Polygon({{-0.05f, 0}, {-0.05f, 0.1f}, {0.05f, 0.2f}, {0.05f, 0.1f}}, BLACK)
        .At(size.x / 2, 0.03f, -0.093f)
        .Repeat(5, {0, 0.22f, 0})
        .MirrorX();
    door.BevelBox({size.x + 0.2f, 0.26f, 0.22f}, 0.04f, SLATE).On(0, size.y, -0.11f);
    door.Box({0.3f, 0.035f, 0.04f}, BLACK).At(0, lath * 4.5f, -0.07f);
    return door;
}

Model ExtinguisherModel() {
    Model bottle;
    bottle.Lathe({{0.075f, 0}, {0.075f, 0.36f}, {0.025f, 0.43f}}, RED).Smooth(50).At(0, 0, -0.1f);
    bottle.Cylinder(0.077f, 0.12f, CREAM).At(0, 0.2f, -0.1f);
    bottle.Box({0.12f, 0.06f, 0.03f}, BLACK).At(-0.02f, 0.46f, -0.1f);
    bottle.Tube({{0.02f, 0.45f, -0.1f}, {0.1f, 0.41f, -0.1f}, {0.105f, 0.15f, -0.1f}}, 0.012f, BLACK);
    bottle.Box({0.05f, 0.3f, 0.04f}, BLACK).At(0, 0.25f, -0.02f);
    return bottle;
}

Model AirConditionerModel() {
    Model unit;
    unit.BevelBox({0.95f, 0.3f, 0.22f}, 0.04f, STEEL).At(0, 0, -0.11f);
    unit.Quad({0.8f, 0.018f}, CHARCOAL).At(0, -0.09f, -0.223f).Repeat(2, {0, 0.035f, 0});
    unit.Text("21", 0.045f, NEON_CYAN).Glow().At(0.33f, 0.04f, -0.223f);
    return unit;
}

Model NoticeBoardModel() {
    Model board;
    board.Box({1.1f, 0.8f, 0.03f}, WOOD_DARK).At(0, 0, -0.015f);
    board.Quad({1.02f, 0.72f}, CARDBOARD).Glow(0.3f).At(0, 0, -0.033f);

    Model bracket;
    bracket.Quad({0.5f, 0.58f}, WHITE);
    bracket.Text("5 VS 5", 0.055f, RED).At(0, 0.21f, -0.003f);
    // Repeat sets a second pairing 0.21 lower and MirrorX adds the other side, which makes four.
    // The next stroke starts at their middles: 0.05 is halfway between 0.1 and 0, and -0.16
    // halfway between -0.11 and -0.21.
    bracket.Stroke({{0.21f, 0.1f}, {0.13f, 0.1f}, {0.13f, 0}, {0.21f, 0}}, 0.01f, INDIGO)
        .At(0, 0, -0.003f)
        .Repeat(2, {0, -0.21f, 0})
        .MirrorX();
    bracket.Stroke({{0.13f, 0.05f}, {0.06f, 0.05f}, {0.06f, -0.16f}, {0.13f, -0.16f}}, 0.01f, INDIGO)
        .At(0, 0, -0.003f)
        .MirrorX();
    bracket.Disc(0.04f, BRASS, 6).At(0, -0.055f, -0.003f);
    board.Add(bracket).Glow(0.3f).Roll(2).At(-0.2f, 0, -0.037f);

    // Builds a note about its own centre, so that it tilts in place, and fixes it to `board`. The
    // notes and the bracket share the depth -0.037 and so must not overlap.
    const auto pinNote = [&](Vec2 place, float tilt, Color paper) {
        Model note;
        note.Quad({0.16f, 0.17f}, paper);
        note.Quad({0.11f, 0.008f}, SLATE).At(0, 0.02f, -0.003f).Repeat(3, {0, -0.032f, 0});
        note.Disc(0.012f, RED, 5).At(0, 0.065f, -0.003f);
        board.Add(note).Glow(0.3f).Roll(tilt).At({place, -0.037f});
    };
    pinNote({0.19f, 0.2f}, -7, YELLOW);
    pinNote({0.39f, 0.05f}, 5, PINK);
    pinNote({0.22f, -0.18f}, 9, SKY);
    return board;
}

Model ExitSignModel() {
    // The pieces of the figure overlap in one plane, which does not show because they are the same
    // white.
    Model figure;
    figure.Disc(0.016f, WHITE, 6).At(0.022f, 0.055f, 0);
    figure.Stroke({{0.012f, 0.035f}, {-0.005f, -0.01f}, {0.025f, -0.03f}, {0.02f, -0.065f}}, 0.017f, WHITE);
    figure.Stroke({{-0.005f, -0.01f}, {-0.022f, -0.042f}, {-0.055f, -0.045f}}, 0.015f, WHITE);
    figure.Stroke({{-0.04f, 0.008f}, {-0.02f, 0.032f}, {0.012f, 0.03f}, {0.05f, 0.008f}}, 0.012f, WHITE);
    figure.Quad({0.07f, 0.13f}, WHITE).At(0.12f, 0, 0);
    Model sign;
    sign.Box({0.4f, 0.2f, 0.06f}, STEEL).At(0, 0, -0.03f);
    sign.Quad({0.37f, 0.17f}, GREEN).Glow().At(0, 0, -0.063f);
    sign.Add(figure).Glow().At(-0.05f, 0, -0.066f);
    return sign;
}

Model HexTilesModel(Color lit) {
    constexpr float RADIUS = 0.17f;
    struct Tile {
        Vec2 cell;
        Color color;
        float glow;
    };
    const std::array<Tile, 8> tiles{{{{-2, 0}, INDIGO_LIGHT, 0},
                                     {{-1, 0.5f}, lit, 0.9f},
                                     {{-1, -0.5f}, NIGHT, 0},
                                     {{0, 0}, lit.Shaded(0.75f), 0.9f},
                                     {{0, 1}, INDIGO_LIGHT, 0},
                                     {{1, -0.5f}, INDIGO_LIGHT, 0},
                                     {{1, 0.5f}, NIGHT, 0},
                                     {{2, 0}, lit, 0.9f}}};
    Model cluster;
    for (const Tile& tile : tiles) {
        // Columns lie 1.5 radii apart and rows 1.732 (the square root of 3) radii, so odd columns
        // need a y halfway between rows: cell {-1, 0.5} lands at x = -0.255, y = 0.147. The factor
        // 0.95 leaves the joints. Without comes before the turn here, so -UP is the cone's own
        // base, which Pitch then lays against the wall.
        cluster.Cone(RADIUS * 0.95f, RADIUS * 0.82f, 0.035f, tile.color, 6)
            .Without(-engine::UP)
            .Pitch(-90)
            .Glow(tile.glow)
            .At(tile.cell.x * RADIUS * 1.5f, tile.cell.y * RADIUS * 1.732f, -0.0175f);
    }
    return cluster;
}

} // namespace content
