/*
 * Dresses the gaming half of the club: each table pose gets a floor mat, a number and a downlight,
 * and the lights, planter and decor around them follow. What belongs to one table is put under a
 * bay scenery at that table's pose, so its coordinates are local to the table, while shared pieces
 * go straight under the club in room coordinates. Models are built upright, facing -z, and are
 * then tipped or turned into place. The number of a table and its colour both come from its index
 * in TABLES, so reordering that array renumbers the bays.
 */
#include "content/world/club/GamingFloor.h"

#include "content/models/Palette.h"
#include "content/models/decor/Fittings.h"
#include "content/models/decor/NeonArt.h"
#include "content/models/decor/Planter.h"
#include "content/models/decor/Posters.h"
#include "content/models/decor/Seating.h"
#include "content/world/club/Furnishing.h"

namespace content {

using namespace layout;
using namespace palette;

namespace {

// The first tables of TABLES, which have no wall behind them and so take a hanging number instead
// of a backdrop.
constexpr int FREE_STANDING_BAYS = 2;
/// Under a table's downlight.
constexpr Vec3 LIT_SPOT{0, 0, -0.95f};

// Measured from the first table that gets a backdrop and used for the others too, so those tables
// must stand in one row at the same z.
constexpr float WALL_Z = ROOM_DEPTH - TABLES[FREE_STANDING_BAYS].position.z; ///< from a table to the wall behind it

// The mat is drawn as an upright print and then pitched by 90 degrees, which turns its -z side up.
// An offset of -0.004 therefore becomes 4 mm of height, enough to keep line and number from
// flickering against the mat, as the mat's own 0.004 does against the floor.
Model MatModel(int number, Color neon) {
    constexpr Vec2 SIZE{1.95f, 1.7f};
    constexpr Vec2 LINE = SIZE / 2.0f - 0.07f;
    Model print;
    print.Quad(SIZE, INDIGO_DARK);
    // Only the right half of the line is drawn. It ends at x = 0 on the lower edge, so the
    // mirrored half joins it there, while on the upper edge both halves stop 0.605 from the middle
    // and leave a gap.
    print
        .Stroke({{LINE.x - 0.3f, LINE.y}, LINE, {LINE.x, -LINE.y + 0.15f}, {LINE.x - 0.15f, -LINE.y}, {0, -LINE.y}},
                0.025f, neon)
        .Glow(0.7f)
        .At(0, 0, -0.004f)
        .MirrorX();
    print.Text(std::to_string(number), 0.5f, INDIGO_LIGHT).At(0, 0.1f, -0.004f);
    Model mat;
    mat.Add(print).Pitch(90).At(0, 0.004f, -0.42f);
    return mat;
}

/// A dark panel edged by a strip of light. Its poster and number hang above what a table will cover.
void AddBackdrop(const Scenery& bay, int number, Color neon, Poster poster) {
    constexpr Vec3 NUMBER{0.42f, 2.45f, -0.07f};
    const std::vector<Vec2> edge{{-0.92f, 0.98f}, {-0.92f, 2.8f}, {-0.78f, 2.94f},
                                 {0.78f, 2.94f},  {0.92f, 2.8f},  {0.92f, 0.98f}};
    Model panel;
    // The side toward the wall is left out because nobody can see it.
    panel.Extrude(edge, 0.06f, INDIGO_DARK).Without(engine::FORWARD);
    // The tube follows the open path, so the lower edge between the last and the first point stays
    // unlit.
    panel.Tube(Upright(edge), 0.016f, neon).Glow().At(0, 0, -0.04f);
    panel.Add(PosterModel(poster)).Scale({0.82f, 0.82f, 1}).At(-0.37f, 2.46f, -0.03f);
    panel.Add(NumberNeonModel(number, neon)).Scale({1.35f, 1.35f, 1}).At(NUMBER);
    for (int bar = 0; bar < 9; ++bar) {
        // Gives uneven bars that stay the same for a given number. The remainder is 0 to 6, so
        // heights run from 0.25 to 0.79: for number 3, bar 0 yields 6 % 7 = 6 and 0.79, bar 4
        // yields 46 % 7 = 4 and 0.61. Taller bars also fade further toward the neon.
        const float height = 0.25f + 0.09f * float((bar * bar + 3 * bar + number * (bar + 2)) % 7);
        panel.Quad({0.11f, height}, INDIGO_DARK)
            .FadeUp(engine::Lerp(INDIGO, neon, 0.55f * height))
            .Glow(0.8f)
            .On(0.17f * float(bar - 4), 1.0f, -0.036f);
    }
    panel.Box({0.26f, 0.09f, 0.015f}, GREY).At(0.4f, 0.32f, -0.008f);
    panel.Quad({0.04f, 0.04f}, CHARCOAL).At(0.32f, 0.32f, -0.018f).Repeat(3, {0.08f, 0, 0});
    bay.Put("Backdrop", {{0, 0, WALL_Z}})
        .Show(panel)
        .NeonGlow(NUMBER, neon, {0.6f, 0.6f}, 0.3f)
        .Lamp({0, 1.3f, -0.4f}, {.color = neon, .intensity = 0.15f, .range = 2.2f, .length = 1.6f});
}

/// A number that hangs from the ceiling and reads from both sides.
void AddHangingNumber(const Scenery& bay, int number, Color neon) {
    constexpr float NUMBER_HEIGHT = 2.72f;
    Model sign;
    // The offset moves the digits off the axis before they are copied around it, so the two copies
    // stand back to back.
    sign.Add(NumberNeonModel(number, neon)).At(0, 0, -0.04f).Around(2);
    // Heights are relative to the sign, so the rods' upper ends have to subtract NUMBER_HEIGHT to
    // meet the ceiling.
    sign.Rod({0.1f, 0.2f, 0}, {0.1f, ROOM_HEIGHT - NUMBER_HEIGHT, 0}, 0.006f, BLACK, 3).MirrorX();
    bay.Put("Number", {{0, NUMBER_HEIGHT, 0.5f}}).Show(sign).Halo({0, 0, 0}, neon.WithAlpha(0.3f), 0.45f);
}

void AddPlanter(const Scenery& club) {
    Model strips;
    strips.Box({PLANTER_SIZE.x - 0.12f, 0.02f, 0.02f}, NEON_VIOLET).Glow().At(0, 0.93f, PLANTER_SIZE.z / 2).MirrorZ();
    const Scenery planter = club.Put("Planter", PLANTER).Show(PlanterModel(PLANTER_SIZE)).Show(strips);
    planter.Solid(PLANTER_SIZE);
    for (float z : {-0.35f, 0.35f}) {
        planter.Lamp({0, 0.85f, z}, {.color = NEON_VIOLET, .intensity = 0.1f, .range = 2, .length = PLANTER_SIZE.x});
    }
}

/// Strips of light along the top of the back and right walls.
void AddCoveLights(const Scenery& club) {
    const auto addStrip = [&](const Pose& pose, float length, Color neon) {
        Model strip;
        // Half the strip's thickness, which sets its back on the wall.
        strip.Box({length, 0.03f, 0.03f}, neon).Glow().At(0, 0, -0.015f);
        club.Put("Cove", pose)
            .Show(strip)
            .Lamp({0, -0.05f, -0.3f},
                  {.color = neon, .intensity = 0.35f, .range = 3, .radius = 0.3f, .length = length});
    };
    addStrip(OnBackWall(0, ROOM_HEIGHT - 0.2f), 2 * ROOM_HALF_WIDTH, NEON_VIOLET);
    addStrip(OnRightWall(ROOM_DEPTH / 2, ROOM_HEIGHT - 0.2f), ROOM_DEPTH, NEON_VIOLET);
}

/// A chain of neon hexagons under the ceiling, as wide apart as half the front tables, so that every other one can
/// frame a downlight. `first` is the point of the floor under the first of those.
void AddHoneycomb(const Scenery& club, Vec3 first, int cells) {
    constexpr float PITCH = (TABLES[1].position.x - TABLES[0].position.x) / 2;
    // Columns of touching hexagons lie 1.5 radii apart, and alternate columns shift by 0.866
    // radii, half a cell's height. With tables 3 m apart the pitch would be 1.5 and the radius 1.
    constexpr float RADIUS = PITCH / 1.5f;
    const Scenery honeycomb = club.Put("Honeycomb", {first + engine::UP * (ROOM_HEIGHT - 0.03f)});
    Model comb;
    for (int cell = 0; cell < cells; ++cell) {
        // The divisor needs at least two cells; the first is then pure cyan and the last pure
        // magenta.
        const Color neon = engine::Lerp(NEON_CYAN, NEON_MAGENTA, float(cell) / float(cells - 1));
        // Counting from -1 puts cell 1 over `first` and cell 3 one table spacing further. Odd
        // cells keep z = 0, so they are the ones that line up with the tables.
        const Vec3 centre{PITCH * float(cell - 1), 0, cell % 2 == 0 ? RADIUS * 0.866f : 0};
        // The ring is 0.07 smaller than its cell, which keeps neighbouring tubes apart.
        comb.Torus(RADIUS - 0.07f, 0.024f, neon, 6, 3).Glow().At(centre);
        honeycomb.Lamp(centre - engine::UP * 0.45f, {.color = neon, .intensity = 0.06f, .range = 1.6f, .radius = 0.4f});
    }
    honeycomb.Show(comb);
}

} // namespace

void AddGamingFloor(const Scenery& club) {
    constexpr std::array POSTERS{Poster::Rocket, Poster::Sword,  Poster::Sunset,
                                 Poster::Robot,  Poster::Planet, Poster::Racer};
    for (int index = 0; index < int(TABLES.size()); ++index) {
        const int number = index + 1;
        const Color neon = index % 2 == 0 ? NEON_CYAN : NEON_MAGENTA;
        const Scenery bay = club.Put("Bay", TABLES[index]).Show(MatModel(number, neon));
        if (index < FREE_STANDING_BAYS) {
            AddHangingNumber(bay, number, neon);
        } else {
            // There are six posters for the tables after the free-standing ones, so a ninth table
            // would make `at` throw.
            AddBackdrop(bay, number, neon, POSTERS.at(index - FREE_STANDING_BAYS));
        }
        // Added to the club and not to the bay, hence the conversion from the table's coordinates.
        AddDownlight(club, TABLES[index].ToWorld(LIT_SPOT), 2.2f);
    }
    AddPlanter(club);
    AddCoveLights(club);
    AddHoneycomb(club, TABLES[0].ToWorld(LIT_SPOT), 7);
    AddHoneycomb(club, {0.9f, 0, 2.85f}, 5);
    club.Put("Runner", {{1.0f, 0, 8.15f}}).Show(RugModel({6.2f, 1.3f}, TEAL.Shaded(0.55f), SKY));

    AddPalm(club, {{5.95f, 0, 9.0f}}, WHITE);
    AddNeonSign(club, OnRightWall(9.9f, 2.0f), LightningNeonModel(), NEON_AMBER, {0.5f, 0.8f});
    for (float x : {-1.0f, 3.2f}) {
        AddPendant(club, {x, 2.6f, 8.2f}, TEAL, 0.85f);
    }
    AddDownlight(club, {3.5f, 0, 5.25f}, 1.6f);
    AddWallLamp(club, OnBackWall(6.0f, 2.0f));
}

} // namespace content
