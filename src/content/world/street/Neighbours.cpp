/*
 * Surrounds the club with rows of houses, passages between them and a ring of distant towers.
 * AddNeighbours divides each side of the street at the passages' edges and hands every piece to
 * AddTerrace, which splits it evenly among its houses and turns them to the street. AddPassage
 * then fills the gaps that were left, so terraces and passages must use the same Passage values.
 * Variation comes from positions and fixed seeds, which keeps the street the same from one run to
 * the next.
 */
#include "content/world/street/Neighbours.h"

#include "content/models/Palette.h"
#include "content/models/decor/Lamps.h"
#include "content/models/decor/Posters.h"
#include "content/models/street/Houses.h"
#include "content/models/street/StreetFurniture.h"
#include "engine/math/RandomGenerator.h"

#include <cmath>

namespace content {

using namespace layout;
using namespace palette;

namespace {

constexpr Color BRICK = Color::Hex(0xA65A4C);
constexpr Color SAND = Color::Hex(0xC7A27A);
constexpr Color SAGE = Color::Hex(0x6E9688);
constexpr Color MAUVE = Color::Hex(0x93709E);
constexpr Color DUSK_BLUE = Color::Hex(0x5C76A8);

/// Metres by which steps and sills jut from a house, and which walkers leave free.
constexpr float DOORSTEP = 0.3f;

// A house without a shop gets a home's ground floor.
struct House {
    Color wall;
    int storeys;
    std::optional<Shop> shop;
};

/// Houses of equal width that fill a line, given from left to right as the street sees them.
void AddTerrace(const Scenery& street, Vec2 left, Vec2 right, std::initializer_list<House> houses) {
    // The list must not be empty. Here `y` holds the world's z.
    const Vec2 step = (right - left) / float(houses.size());
    const float width = glm::length(step);
    Vec2 middle = left + step / 2.0f;
    for (const House& house : houses) {
        // Taken from the position, so moving a house or changing its terrace's length can alter
        // its looks.
        const int seed = int(std::abs(middle.x * 7 + middle.y * 3));
        // The yaw follows from the direction of the line: a step toward +x gives 0 and a front to
        // -z, a step toward -x gives half a turn, and a step of -7 in z gives 90. Swapping `left`
        // and `right` would turn the fronts away from the street.
        const Scenery plot = street.Put("House", {{middle.x, 0, middle.y}, glm::degrees(std::atan2(-step.y, step.x))});
        plot.Show(UpperFloorsModel(width, house.storeys, house.wall, seed));
        plot.KeepClear({-width / 2, 0, -DOORSTEP}, {width / 2, 1, 0});
        if (house.shop) {
            plot.Show(ShopFrontModel(width, house.wall, *house.shop))
                .Halo({0, SHOP_SIGN_HEIGHT, -0.3f}, house.shop->neon.WithAlpha(0.25f), 0.5f, 1.4f)
                .Lamp({-0.7f, 1.7f, -0.9f}, {.color = LAMPLIGHT, .intensity = 0.6f, .range = 5, .length = width / 2});
        } else {
            // The last argument is true for homes nearer to the middle of the street than the east
            // passage's mouth.
            plot.Show(HomeFrontModel(width, house.wall, seed, std::abs(middle.x) < EAST_PASSAGE.mouth.x));
        }
        middle += step;
    }
}

/// The walls of a passage, and the narrow house that bridges its mouth.
void AddPassage(const Scenery& street, const Passage& passage) {
    constexpr float HALF = Passage::WIDTH / 2;
    // Makes the hidden leg as wide as the passage itself.
    constexpr float CORNER_Z = Passage::DEPTH - Passage::WIDTH;
    // As seen from the street, with the hidden leg to the right.
    const std::array<Vec2, 6> plan{{{-HALF + 0.01f, 0},
                                    {-HALF + 0.01f, Passage::DEPTH},
                                    {Passage::REACH, Passage::DEPTH},
                                    {Passage::REACH, CORNER_Z},
                                    {HALF, CORNER_Z},
                                    {HALF, 0}}};
    Model inside;
    // Starting at 1 joins the six points by five walls and leaves the edge from the last to the
    // first open, which is the mouth.
    for (std::size_t corner = 1; corner < plan.size(); ++corner) {
        const Vec3 from{plan[corner - 1].x, 0, plan[corner - 1].y};
        const Vec3 to{plan[corner].x, 0, plan[corner].y};
        const Vec3 up = engine::UP * GROUND_FLOOR_HEIGHT;
        const Vec3 plinth = engine::UP * 0.9f;
        inside.Face({from, from + plinth, to + plinth, to}, BRICK.Shaded(0.6f));
        inside.Face({from + plinth, from + up, to + up, to + plinth}, SAND.Shaded(0.85f));
    }
    inside.Polygon({plan.begin(), plan.end()}, GREY).Pitch(90);
    // Only the underside is kept, as a cover seen from within.
    inside.Polygon({plan.begin(), plan.end()}, SLATE).Pitch(90).TwoSided().Without(engine::UP).At(0, 3.0f, 0);

    inside.Tube({{-0.9f, 2.8f, 0.2f}, {-0.9f, 2.8f, 4.9f}, {-0.9f, 0, 4.9f}}, 0.06f, GREY);

    Model gateway;
    // The plan has its leg toward +x, and a factor of -1 mirrors it. `inward` is included because
    // passages across the street are turned by 180 degrees below, which flips x once more: with
    // turn 1 and inward -1 the two flips cancel, and the leg still leads to the world's +x.
    // Mirroring happens before the sign is added, so its picture isn't reversed.
    gateway.Add(inside).Scale({passage.turn * passage.inward, 1, 1});
    // Half of the arch, mirrored at x = 0. The opening is 1.76 m wide and 2.85 m high in the
    // middle, and the outer edge overlaps the neighbouring houses by 0.02.
    gateway
        .Extrude({{0, 2.85f},
                  {0.5f, 2.75f},
                  {0.88f, 2.4f},
                  {0.88f, 0},
                  {HALF + 0.02f, 0},
                  {HALF + 0.02f, GROUND_FLOOR_HEIGHT},
                  {0, GROUND_FLOOR_HEIGHT}},
                 0.24f, SAND)
        .MirrorX();
    gateway.Add(UpperFloorsModel(Passage::WIDTH, 1, BRICK, int(std::abs(passage.mouth.x))));
    gateway.Add(NoEntrySignModel()).At(0, 3.07f, -0.13f);
    gateway.Add(WallLampModel()).At(0, 2.45f, Passage::DEPTH);
    gateway.Add(PosterModel(passage.turn > 0 ? Poster::Racer : Poster::Sunset)).Glow(0.2f).At(0, 1.6f, Passage::DEPTH);
    street.Put("Passage", {passage.mouth, passage.inward > 0 ? 0.0f : 180.0f})
        .Show(gateway)
        .Lamp({0, 2.2f, Passage::DEPTH - 0.6f}, {.color = LAMPLIGHT, .intensity = 0.5f, .range = 5});
}

void AddSkyline(const Scenery& street) {
    constexpr int TOWERS = 20;
    engine::RandomGenerator random(3);
    Model skyline;
    for (int tower = 0; tower < TOWERS; ++tower) {
        const Vec2 size{random.Range(9.0f, 14.0f), random.Range(24.0f, 44.0f)};
        // Moving before turning swings each tower around the origin instead of spinning it in
        // place, so the 20 towers stand 18 degrees apart.
        skyline.Add(TowerModel(size, tower)).At(0, 0, random.Range(62.0f, 76.0f)).Yaw(360.0f * float(tower) / TOWERS);
    }
    street.Put("Skyline").Show(skyline);
}

float WestOf(const Passage& passage) {
    return passage.mouth.x - Passage::WIDTH / 2;
}

float EastOf(const Passage& passage) {
    return passage.mouth.x + Passage::WIDTH / 2;
}

} // namespace

void AddNeighbours(const Scenery& street) {
    // Near houses are listed from west to east and far ones from east to west, since a terrace
    // runs from left to right as seen from the street.
    const auto addNear = [&](float west, float east, std::initializer_list<House> houses) {
        AddTerrace(street, {west, NEAR_FRONTS_Z}, {east, NEAR_FRONTS_Z}, houses);
    };
    addNear(-CORNER_X, WestOf(WEST_PASSAGE), {{DUSK_BLUE, 2}, {SAND, 1}});
    // Ends at the outer face of the club's left wall. The next terrace starts beyond the club's
    // passage, which leaves the club's own front free.
    addNear(EastOf(WEST_PASSAGE), -ROOM_HALF_WIDTH - WALL_THICKNESS,
            {{SAGE, 2}, {BRICK, 1, Shop{"VINYL", NEON_AMBER, PURPLE, Wares::Records}}});
    addNear(EastOf(CLUB_PASSAGE), WestOf(EAST_PASSAGE),
            {{SAND, 2, Shop{"KEBAB", NEON_RED, GREEN, Wares::Bottles}}, {MAUVE, 1}});
    addNear(EastOf(EAST_PASSAGE), CORNER_X, {{SAGE, 2}});

    const auto addFar = [&](float east, float west, std::initializer_list<House> houses) {
        AddTerrace(street, {east, FAR_FRONTS_Z}, {west, FAR_FRONTS_Z}, houses);
    };
    addFar(CORNER_X, EastOf(FAR_EAST_PASSAGE), {{MAUVE, 2}, {DUSK_BLUE, 1}});
    addFar(WestOf(FAR_EAST_PASSAGE), EastOf(FAR_WEST_PASSAGE),
           {{SAND, 1},
            {SAGE, 2, Shop{"SUSHI", NEON_MAGENTA, BLUE, Wares::Bowls}},
            {BRICK, 1, Shop{"PIZZA", NEON_AMBER, RED, Wares::Pizzas}},
            {DUSK_BLUE, 2, Shop{"MOKKA", NEON_CYAN, TEAL, Wares::Cups}},
            {MAUVE, 1, Shop{"RAMEN", NEON_RED, ORANGE, Wares::Bowls}},
            {SAND, 2}});
    addFar(WestOf(FAR_WEST_PASSAGE), -CORNER_X, {{SAGE, 1}, {BRICK, 2}});

    // The ends of the street run from z = 11 to -24, so five houses are 7 m wide each. The
    // opposite end swaps the two points to face back.
    AddTerrace(
        street, {STREET_END_X, 11}, {STREET_END_X, -24},
        {{BRICK, 1}, {DUSK_BLUE, 2}, {SAND, 2, Shop{"HOTEL", NEON_CYAN, PLUM, Wares::Bottles}}, {MAUVE, 1}, {SAGE, 1}});
    AddTerrace(street, {-STREET_END_X, -24}, {-STREET_END_X, 11},
               {{SAND, 1},
                {SAGE, 1},
                {BRICK, 1, Shop{"JAZZ", NEON_MAGENTA, BLUE, Wares::Bottles}},
                {MAUVE, 2},
                {DUSK_BLUE, 1}});

    for (const Passage& passage : PASSAGES) {
        AddPassage(street, passage);
    }
    AddSkyline(street);
}

} // namespace content
