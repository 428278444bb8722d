/*
 * Builds the shell of the club, its colliders and the description of its inside that the engine's
 * Interior system holds. The front wall is derived from a few stretches along x: the door and
 * windows are given, the piers are what is left between them, and models, colliders and interior
 * openings all read the same values. Walls are modelled facing -z with their base at y = 0, then
 * turned into place; the front wall is seen from both sides and so has a second skin for the
 * street. AddRoom shows the models first and then adds colliders and openings, which don't depend
 * on them.
 */
#include "content/world/club/Room.h"

#include "content/models/Palette.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/Interior.h"
#include "engine/scene/Scene.h"

namespace content {

using namespace layout;
using namespace palette;

namespace {

constexpr float DADO_HEIGHT = 0.95f;
constexpr float SILL_HEIGHT = 0.6f;
// Windows end at the door's height, so one piece of wall above an opening serves both.
constexpr float HEAD_HEIGHT = DOOR_SIZE.y;
constexpr Color FACADE = Color::Hex(0x34346B);
constexpr Color DARK_PLANK = Color::Hex(0x86604A);
constexpr Color LIGHT_PLANK = Color::Hex(0xA67E5E);

/// A stretch of the front wall, from one x to another.
struct Stretch {
    float from;
    float to;

    float Middle() const { return (from + to) / 2; }
    float Width() const { return to - from; }
};

constexpr Stretch DOORWAY{DOOR_X - DOOR_SIZE.x / 2, DOOR_X + DOOR_SIZE.x / 2};
constexpr std::array<Stretch, 2> WINDOWS{{{-3.0f, 0.3f}, {3.3f, 6.0f}}};
// The gaps left by door and windows, from left to right. This needs the doorway to lie between the
// two windows and the windows to stay in order, or a pier would get a negative width.
constexpr std::array<Stretch, 4> PIERS{{{-ROOM_HALF_WIDTH, WINDOWS[0].from},
                                        {WINDOWS[0].to, DOORWAY.from},
                                        {DOORWAY.to, WINDOWS[1].from},
                                        {WINDOWS[1].to, ROOM_HALF_WIDTH}}};

/// Planks of uneven tone that run from the door to the back wall. Each darkens toward one edge, which marks the
/// joint without a thin line that would flicker.
Model FloorModel() {
    constexpr int ROWS = 50;
    constexpr float PLANK_WIDTH = 2 * ROOM_HALF_WIDTH / ROWS;
    constexpr float PLANK_LENGTH = 1.5f;

    // A fixed seed gives the same floor each time.
    engine::RandomGenerator random(7);
    Model floor;
    for (int row = 0; row < ROWS; ++row) {
        const float x = -ROOM_HALF_WIDTH + (float(row) + 0.5f) * PLANK_WIDTH;
        // Shifts the rows by 0, 0.6, 1.2, 0.3 and 0.9 m in turn, so joints of neighbouring rows
        // don't line up. Starting at or before 0 leaves no bare floor at the door.
        for (float start = -PLANK_LENGTH * float(row * 2 % 5) / 5; start < ROOM_DEPTH; start += PLANK_LENGTH) {
            // Cuts the planks at the ends of the room: in row 1 the first starts at -0.6 and is
            // shown from 0 to 0.9.
            const float from = std::max(start, 0.0f);
            const float to = std::min(start + PLANK_LENGTH, ROOM_DEPTH);
            const Color tone = engine::Lerp(DARK_PLANK, LIGHT_PLANK, random.Range(0.0f, 1.0f));
            // The plank's width is the quad's height because FadeUp shades along the height.
            // Rolling then turns the length upright, and pitching lays it down along z.
            floor.Quad({to - from, PLANK_WIDTH}, tone.Shaded(0.9f))
                .FadeUp(tone.Shaded(1.07f))
                .Roll(90)
                .Pitch(90)
                .At(x, 0, (from + to) / 2);
        }
    }
    return floor;
}

/// A band of wall between two heights, facing -z.
void AddBand(Model& wall, float width, float bottom, float top, Color color) {
    wall.Quad({width, top - bottom}, color).On(0, bottom, 0);
}

/// A strip of wood along a wall.
void AddMoulding(Model& wall, float width, float bottom, Vec2 section, Color color) {
    // `section` is depth by height. The shift by half the depth puts the back on the wall, where
    // its face can be left out.
    wall.Box({width, section.y, section.x}, color).Without(engine::FORWARD).On(0, bottom, -section.x / 2);
}

/// The inside of a wall: skirting, dark panelling, a rail, and paint above it.
Model WallModel(float width) {
    Model wall;
    AddBand(wall, width, 0, DADO_HEIGHT, INDIGO_DARK);
    AddBand(wall, width, DADO_HEIGHT, ROOM_HEIGHT, INDIGO);
    // Fits whole boards of at least 0.65 m: a wall of 3 m gets 4 with a pitch of 0.75, centred
    // from -1.125 to 1.125. The minimum of one keeps a narrow pier from dividing by zero.
    const int boards = std::max(int(width / 0.65f), 1);
    const float pitch = width / float(boards);
    wall.Quad({pitch - 0.12f, DADO_HEIGHT - 0.32f}, INDIGO_DARK)
        .FadeUp(INDIGO)
        .On((pitch - width) / 2, 0.2f, -0.006f)
        .Repeat(boards, {pitch, 0, 0});
    AddMoulding(wall, width, 0, {0.02f, 0.12f}, WOOD_DARK);
    AddMoulding(wall, width, DADO_HEIGHT - 0.03f, {0.025f, 0.06f}, WOOD);
    return wall;
}

// The flat ceiling, four beams whose hidden upper faces are left out, and a cable tray hung below.
Model CeilingModel() {
    Model ceiling;
    ceiling.Quad({2 * ROOM_HALF_WIDTH, ROOM_DEPTH}, INDIGO).Pitch(-90).At(0, ROOM_HEIGHT, ROOM_DEPTH / 2);
    ceiling.Box({2 * ROOM_HALF_WIDTH, 0.16f, 0.18f}, DARK_PLANK)
        .Without(engine::UP)
        .At(0, ROOM_HEIGHT - 0.08f, 2.0f)
        .Repeat(4, {0, 0, 2.35f});

    // The tray that carries the network's cables from the stock corner over the tables.
    Model tray;
    tray.Box({2 * ROOM_HALF_WIDTH, 0.04f, 0.02f}, SLATE).At(0, 0, 0.13f).MirrorZ();
    tray.Quad({0.05f, 0.26f}, SLATE).Pitch(-90).At(-6.25f, -0.02f, 0).Repeat(26, {0.5f, 0, 0});
    // The hangers are 0.14 long because the tray is placed 0.14 below the ceiling; change both
    // together.
    tray.Rod({-5.25f, 0, 0.13f}, {-5.25f, 0.14f, 0.13f}, 0.008f, SLATE, 3).MirrorZ().Repeat(4, {3.5f, 0, 0});
    float z = -0.07f;
    for (Color cable : {YELLOW, SKY, RED}) {
        tray.Rod({-ROOM_HALF_WIDTH, 0, z}, {ROOM_HALF_WIDTH, 0, z}, 0.02f, cable);
        z += 0.07f;
    }
    ceiling.Add(tray).At(0, ROOM_HEIGHT - 0.14f, 9.9f);
    return ceiling;
}

/// The frame that lines an opening through the front wall, with the wall above it.
void AddOpening(Model& front, Stretch opening, float bottom) {
    constexpr float OUTER = -WALL_THICKNESS - 0.03f;
    Model frame;
    frame.Span({-opening.Width() / 2 - 0.03f, bottom, OUTER}, {-opening.Width() / 2 + 0.05f, HEAD_HEIGHT, 0.035f}, WOOD)
        .MirrorX();
    frame.Span({-opening.Width() / 2 - 0.03f, HEAD_HEIGHT, OUTER},
               {opening.Width() / 2 + 0.03f, HEAD_HEIGHT + 0.08f, 0.035f}, WOOD);
    // Quads face -z, which is the street, so the piece seen from the room is turned around and the
    // one in the facade colour is not.
    frame.Quad({opening.Width(), ROOM_HEIGHT - HEAD_HEIGHT}, INDIGO).Yaw(180).On(0, HEAD_HEIGHT, 0);
    frame.Quad({opening.Width(), ROOM_HEIGHT - HEAD_HEIGHT}, FACADE).On(0, HEAD_HEIGHT, -WALL_THICKNESS);
    front.Add(frame).At(opening.Middle(), 0, 0);
}

// Fills the wall below the sill on both sides, then adds the sill board and the bars. The upright
// bars stand a sixth of the width from the middle, which makes three equal panes: 1.1 m each in
// the 3.3 m window.
void AddWindow(Model& front, Stretch window) {
    AddOpening(front, window, SILL_HEIGHT);
    Model below;
    AddBand(below, window.Width(), 0, SILL_HEIGHT, INDIGO_DARK);
    AddMoulding(below, window.Width(), 0, {0.02f, 0.12f}, WOOD_DARK);
    front.Add(below).Yaw(180).At(window.Middle(), 0, 0);

    Model parts;
    parts.Quad({window.Width(), SILL_HEIGHT}, FACADE).On(0, 0, -WALL_THICKNESS);
    parts.Box({window.Width() + 0.14f, 0.06f, 0.4f}, WOOD_LIGHT).At(0, SILL_HEIGHT, -0.11f);
    parts.Box({0.045f, HEAD_HEIGHT - SILL_HEIGHT, 0.05f}, BLACK).On(window.Width() / 6, SILL_HEIGHT, -0.18f).MirrorX();
    parts.Box({window.Width(), 0.04f, 0.04f}, BLACK).At(0, 2.0f, -0.18f);
    front.Add(parts).At(window.Middle(), 0, 0);
}

/// The sliding leaves stand open, and only their edges show.
void AddDoor(Model& front) {
    AddOpening(front, DOORWAY, 0);
    Model door;
    door.Quad({DOOR_SIZE.x, WALL_THICKNESS}, GREY).Pitch(90).At(0, 0, -WALL_THICKNESS / 2);
    door.Box({0.1f, HEAD_HEIGHT, 0.05f}, CHARCOAL).On(DOOR_SIZE.x / 2 - 0.08f, 0, -0.12f).MirrorX();
    door.Box({0.025f, 0.7f, 0.11f}, BRASS).At(DOOR_SIZE.x / 2 - 0.1f, 1.1f, -0.12f).MirrorX();
    front.Add(door).At(DOOR_X, 0, 0);
}

// Every pier gets a panelled inside, turned to face the room, and a plain outside at the far side
// of the wall's thickness. The corner posts continue the facade across the thickness of the side
// walls.
Model FrontModel() {
    Model front;
    for (Stretch pier : PIERS) {
        front.Add(WallModel(pier.Width())).Yaw(180).At(pier.Middle(), 0, 0);
        front.Quad({pier.Width(), ROOM_HEIGHT}, FACADE).On(pier.Middle(), 0, -WALL_THICKNESS);
    }
    front.Box({WALL_THICKNESS, ROOM_HEIGHT, 0.1f}, WOOD_DARK)
        .On(ROOM_HALF_WIDTH + WALL_THICKNESS / 2, 0, -WALL_THICKNESS)
        .MirrorX();
    for (Stretch window : WINDOWS) {
        AddWindow(front, window);
    }
    AddDoor(front);
    return front;
}

/// Glass shows only by a few slanting glints, which spares blending whole panes.
Model GlintsModel() {
    Model glints;
    for (Stretch window : WINDOWS) {
        Model pane;
        pane.Polygon({{-0.36f, 1.3f}, {0.1f, 1.92f}, {0.24f, 1.92f}, {-0.36f, 1.11f}}, GLASS);
        pane.Polygon({{-0.36f, 1.02f}, {0.31f, 1.92f}, {0.35f, 1.92f}, {-0.36f, 0.96f}}, GLASS);
        const float pitch = window.Width() / 3;
        // One glint per pane, centred with the same thirds as the window's bars and in their
        // plane. It has two sides because it is seen from the room and from the street.
        glints.Add(pane).TwoSided().At(window.Middle() - pitch, 0, -0.18f).Repeat(3, {pitch, 0, 0});
    }
    return glints;
}

// Encloses the room with boxes outside its inner faces. The front boxes run unbroken past the
// windows and reach 0.1 into the doorway from each side, where the open leaves stand. Those on the
// right give the larger x first, so this relies on corners being accepted in either order.
void AddColliders(const Scenery& room) {
    constexpr float OUTER_X = ROOM_HALF_WIDTH + WALL_THICKNESS;
    constexpr float OUTER_Z = ROOM_DEPTH + WALL_THICKNESS;
    room.Ground({-ROOM_HALF_WIDTH, -1, -WALL_THICKNESS}, {ROOM_HALF_WIDTH, 0, ROOM_DEPTH})
        .Solid({-OUTER_X, 0, 0}, {-ROOM_HALF_WIDTH, ROOM_HEIGHT, OUTER_Z})
        .Solid({OUTER_X, 0, 0}, {ROOM_HALF_WIDTH, ROOM_HEIGHT, OUTER_Z})
        .Solid({-OUTER_X, 0, ROOM_DEPTH}, {OUTER_X, ROOM_HEIGHT, OUTER_Z})
        .Solid({-OUTER_X, 0, -WALL_THICKNESS}, {DOORWAY.from + 0.1f, ROOM_HEIGHT, 0})
        .Solid({OUTER_X, 0, -WALL_THICKNESS}, {DOORWAY.to - 0.1f, ROOM_HEIGHT, 0})
        .Barrier({DOORWAY.from, HEAD_HEIGHT, -WALL_THICKNESS}, {DOORWAY.to, ROOM_HEIGHT, 0})
        .Barrier({-OUTER_X, ROOM_HEIGHT, -WALL_THICKNESS}, {OUTER_X, 12, OUTER_Z});
}

// Openings are appended to what the system already holds, so a second call would list them twice.
// Each spans the full thickness of the wall.
void DescribeInterior(engine::Interior& interior) {
    interior.space = {{-ROOM_HALF_WIDTH, 0, 0}, {ROOM_HALF_WIDTH, ROOM_HEIGHT, ROOM_DEPTH}};
    const auto open = [&](Stretch opening, float bottom) {
        interior.openings.push_back({{opening.from, bottom, -WALL_THICKNESS}, {opening.to, HEAD_HEIGHT, 0}});
    };
    open(DOORWAY, 0);
    for (Stretch window : WINDOWS) {
        open(window, SILL_HEIGHT);
    }
}

} // namespace

void AddRoom(const Scenery& club) {
    const Scenery room = club.Put("Room");
    room.Show(FloorModel()).Show(CeilingModel()).Show(FrontModel());
    // Shown apart from the rest because additive glints need a material of their own.
    room.Show(GlintsModel(), engine::MakeMaterial({.color = WHITE.WithAlpha(0.07f), .blend = engine::Blend::Additive}));
    room.Put("BackWall", OnBackWall(0)).Show(WallModel(2 * ROOM_HALF_WIDTH));
    room.Put("LeftWall", OnLeftWall(ROOM_DEPTH / 2)).Show(WallModel(ROOM_DEPTH));
    room.Put("RightWall", OnRightWall(ROOM_DEPTH / 2)).Show(WallModel(ROOM_DEPTH));
    AddColliders(room);
    DescribeInterior(room.Object().GetScene().GetSystem<engine::Interior>());
}

} // namespace content
