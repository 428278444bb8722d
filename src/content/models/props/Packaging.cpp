/*
 * Builds the shop's cartons, the foam insert and the serving tray, each mesh made on first use and
 * shared afterwards. Labels, arrows and tape come from helpers that draw flat print facing -z, and
 * each box turns that print onto its sides 0.001 clear of the cardboard. The product box is left
 * open at the top; its flap is a mesh of its own with the hinge at the origin, so that it can be
 * turned to open and close. Sizes that other code has to match come from shared constants.
 */
#include "content/models/props/Packaging.h"

#include "content/models/Palette.h"
#include "content/models/kit/Model.h"

namespace content {

using namespace palette;

namespace {

constexpr float TAPE_WIDTH = 0.06f;

/// An address and a bar code.
Model ShippingLabel() {
    Model label;
    label.Quad({0.13f, 0.09f}, WHITE);
    label.Quad({0.07f, 0.006f}, SLATE).At(-0.018f, 0.03f, -0.001f).Repeat(2, {0, -0.014f, 0});
    label.Quad({0.02f, 0.02f}, RED).At(0.044f, 0.024f, -0.001f);
    label.Quad({0.006f, 0.032f}, BLACK).At(-0.05f, -0.02f, -0.001f).Repeat(5, {0.023f, 0, 0});
    // The thin bars step by 0.018 and the wide ones by 0.023, so they drift against each other and
    // the gaps look irregular.
    label.Quad({0.003f, 0.032f}, BLACK).At(-0.04f, -0.02f, -0.001f).Repeat(6, {0.018f, 0, 0});
    return label;
}

Model ThisWayUp(Color ink) {
    Model arrows;
    arrows
        .Polygon({{-0.005f, 0},
                  {-0.005f, 0.03f},
                  {-0.014f, 0.03f},
                  {0, 0.052f},
                  {0.014f, 0.03f},
                  {0.005f, 0.03f},
                  {0.005f, 0}},
                 ink)
        .At(0.017f, 0, 0)
        .MirrorX();
    arrows.Quad({0.062f, 0.007f}, ink).At(0, -0.01f, 0);
    return arrows;
}

/// Tape running down both ends of a box from its top.
void AddTapeEnds(Model& box, Vec3 size, Color tape) {
    // With a height of 0.08 around size.y - 0.045, the strip ends 0.005 below the top edge.
    box.Quad({TAPE_WIDTH, 0.08f}, tape).Yaw(90).At(-size.x / 2 - 0.001f, size.y - 0.045f, 0).MirrorX();
}

} // namespace

MeshPtr ProductBoxModel() {
    static const MeshPtr MESH = [] {
        constexpr Vec3 SIZE = PRODUCT_BOX_SIZE;
        constexpr float WALL = CARDBOARD_THICKNESS;
        Model box;
        // Smaller by one wall in each direction, so the floor's edges end inside the walls and
        // don't show through.
        box.Box({SIZE.x - WALL, WALL, SIZE.z - WALL}, CARDBOARD.Shaded(0.6f)).On(0, 0, 0);
        box.Box({SIZE.x, SIZE.y, WALL}, CARDBOARD.Shaded(0.85f))
            .FadeUp(CARDBOARD)
            .On(0, 0, (SIZE.z - WALL) / 2)
            .MirrorZ();
        // Shorter by two walls, so the sides fit between front and back without overlapping them
        // at the corners.
        box.Box({WALL, SIZE.y, SIZE.z - 2 * WALL}, CARDBOARD.Shaded(0.8f))
            .FadeUp(CARDBOARD)
            .On((SIZE.x - WALL) / 2, 0, 0)
            .MirrorX();
        AddTapeEnds(box, SIZE, RED);

        Model print;
        print.Add(ShippingLabel()).At(0.135f, 0.085f, 0);
        print.Add(ThisWayUp(BROWN)).At(-0.18f, 0.05f, 0);
        print.Polygon({{-0.022f, 0}, {-0.032f, 0.075f}, {0.032f, 0.075f}, {0.022f, 0}}, BROWN).At(-0.05f, 0.04f, 0);
        print.Stroke({{0, 0.075f}, {0.008f, 0.105f}, {0.03f, 0.112f}}, 0.007f, BROWN).At(-0.05f, 0.04f, 0);
        // The finished print is moved to the front, and then a second copy is turned onto the
        // back. Around turns about the origin, so the move has to come first.
        box.Add(print).At(0, 0, -SIZE.z / 2 - 0.001f).Around(2);
        return box.Build();
    }();
    return MESH;
}

MeshPtr ProductBoxFlapModel() {
    static const MeshPtr MESH = [] {
        constexpr Vec3 HALF{PRODUCT_BOX_SIZE.x / 2, 0, PRODUCT_BOX_SIZE.z / 2};
        Model flap;
        // Starts at z = 0, the hinge, and covers half of the box's depth; a second flap turned the
        // other way covers the rest.
        flap.Span({-HALF.x, 0, 0}, {HALF.x, CARDBOARD_THICKNESS / 2, HALF.z}, CARDBOARD);
        // Half the tape's width lies along the free edge, from HALF.z - 0.03 to HALF.z, so two
        // closed flaps together show one full strip.
        flap.Quad({2 * HALF.x, TAPE_WIDTH / 2}, RED)
            .Pitch(90)
            .At(0, CARDBOARD_THICKNESS / 2 + 0.001f, HALF.z - TAPE_WIDTH / 4);
        // The inside hangs before the player's eyes while the box is open.
        Model print;
        print.Quad({2 * HALF.x, HALF.z}, CARDBOARD).FadeUp(CARDBOARD.Shaded(0.8f));
        print.Quad({2 * HALF.x, 0.014f}, RED).At(0, 0.007f - HALF.z / 2, -0.001f);
        print.Text("LAN-MART", 0.042f, BROWN).At(0, 0.005f, -0.001f);
        // The print is drawn upright, then pitched to face down and moved just below the
        // cardboard, midway between hinge and free edge.
        flap.Add(print).Pitch(-90).At(0, -0.001f, HALF.z / 2);
        return flap.Build();
    }();
    return MESH;
}

MeshPtr ComponentBoxModel() {
    static const MeshPtr MESH = [] {
        constexpr Vec3 SIZE = COMPONENT_BOX_SIZE;
        Model box;
        box.BevelBox(SIZE, 0.006f, CARDBOARD.Shaded(0.85f)).FadeUp(CARDBOARD).On(0, 0, 0);
        box.Box({SIZE.x + 0.002f, 0.07f, SIZE.z + 0.002f}, INDIGO).On(0, 0.02f, 0);
        box.Quad({SIZE.x - 0.01f, TAPE_WIDTH}, TEAL).Pitch(90).At(0, SIZE.y + 0.001f, 0);
        // Shares its height with the tape, so it has to stay beside it: the tape reaches 0.03 from
        // the middle, and the turned label starts beyond 0.046.
        box.Add(ShippingLabel()).Pitch(90).Yaw(6).At(0.13f, SIZE.y + 0.001f, -0.098f);
        AddTapeEnds(box, SIZE, TEAL);
        box.Add(ThisWayUp(INDIGO_DARK)).Yaw(90).At(-SIZE.x / 2 - 0.001f, 0.15f, 0).Around(2);

        Model chip;
        chip.Quad({0.095f, 0.095f}, INDIGO_DARK);
        // One row of four pins above the chip, turned to all four sides, makes sixteen.
        chip.Quad({0.011f, 0.02f}, INDIGO_DARK)
            .At(-0.03f, 0.06f, 0)
            .Repeat(4, {0.02f, 0, 0})
            .Around(4, engine::FORWARD);
        chip.Text("PC", 0.04f, NEON_CYAN, 0.2f).At(0, 0, -0.001f);

        Model print;
        print.Add(chip).At(-0.11f, 0.22f, 0);
        print.Add(ShippingLabel()).At(0.125f, 0.22f, 0);
        // The coloured band already stands out by 0.001, level with the print, so the stripes need
        // a further 0.001 to show on it.
        print.Quad({0.014f, 0.05f}, TEAL).Roll(-25).At(-0.2f, 0.055f, -0.001f).Repeat(4, {0.03f, 0, 0});
        box.Add(print).At(0, 0, -SIZE.z / 2 - 0.001f).Around(2);
        return box.Build();
    }();
    return MESH;
}

MeshPtr FoamModel() {
    static const MeshPtr MESH = [] {
        constexpr Vec3 TRAY{0.44f, 0.04f, 0.32f};
        // Small enough to stay clear of what rests on the foam.
        constexpr float CORNER = 0.045f;
        Model foam;
        // Starts 0.01 up inside the tray and ends exactly at FOAM_HEIGHT, where things rest.
        foam.Box({TRAY.x - 0.02f, FOAM_HEIGHT - 0.01f, TRAY.z - 0.02f}, SLATE).On(0, 0.01f, 0);
        // The corner posts rise 0.025 above the foam. Two mirrorings turn one post into four,
        // flush with the tray's outline.
        foam.BevelBox({CORNER, FOAM_HEIGHT + 0.015f, CORNER}, 0.01f, STEEL)
            .On((TRAY.x - CORNER) / 2, 0.01f, (TRAY.z - CORNER) / 2)
            .MirrorX()
            .MirrorZ();
        foam.Box(TRAY, CARDBOARD).On(0, 0, 0);
        foam.Quad({TAPE_WIDTH, 0.04f}, TEAL).On(0, 0, -0.161f).MirrorZ();
        return foam.Build();
    }();
    return MESH;
}

MeshPtr TrayModel() {
    static const MeshPtr MESH = [] {
        Model tray;
        // The profile climbs the outside, crosses the rim and comes down inside to the floor. The
        // disc and the napkin lie 0.001 and 0.002 above that floor.
        tray.Lathe({{0.16f, 0}, {0.19f, 0.026f}, {0.178f, 0.026f}, {0.158f, TRAY_FLOOR_HEIGHT}}, STEEL, 16);
        tray.Disc(TRAY_FLOOR_RADIUS, INDIGO, 16).Pitch(90).At(0, TRAY_FLOOR_HEIGHT + 0.001f, 0);
        tray.Quad({0.15f, 0.15f}, CREAM).Pitch(90).Yaw(25).At(0, TRAY_FLOOR_HEIGHT + 0.002f, 0);
        return tray.Build();
    }();
    return MESH;
}

} // namespace content
