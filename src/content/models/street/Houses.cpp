/*
 * Builds house fronts, the storeys above them and distant towers for a street. A house is made of
 * two parts that meet at GROUND_FLOOR_HEIGHT: a shop or home front below and UpperFloorsModel
 * above, which already starts at that height. Walls lie in the plane z = 0, and details are
 * layered towards -z in steps of a centimetre or more. Faces that cannot be seen from the street
 * are left out. Chance comes from a generator seeded by the caller, so the order of the draws
 * decides how a given seed looks.
 */
#include "content/models/street/Houses.h"

#include "content/models/Palette.h"
#include "content/models/decor/Plants.h"
#include "engine/math/RandomGenerator.h"

#include <array>

namespace content {

using namespace palette;

namespace {

constexpr float STOREY_HEIGHT = 2.7f;
constexpr float HOUSE_DEPTH = 9;
constexpr Color DARK_PANE = Color::Hex(0x2B3160);
constexpr Color WARM_PANE = Color::Hex(0xFFC070);

/// A ledge that juts from the wall.
Shape& AddLedge(Model& house, Vec3 size, float height, Color color) {
    // The back face lies in the wall and is dropped. Callers can chain a further At, which adds to
    // this position.
    return house.Box(size, color).Without(engine::FORWARD).At(0, height, -size.z / 2);
}

// Centred on the origin. It draws from the caller's generator, so successive windows differ: a lit
// one takes a draw for the light and a pick of its colour, a dark one only the first draw.
Model WindowModel(Color trim, bool isUpstairs, engine::RandomGenerator& random) {
    constexpr Vec2 PANE{0.95f, 1.35f};
    // WARM_PANE is listed twice to make it twice as likely as each of the others.
    constexpr std::array LIGHTS{WARM_PANE, WARM_PANE, LAMPLIGHT, Color::Hex(0x8FC4FF), Color::Hex(0xFF9E8A)};
    Model window;
    window.Quad(PANE + 0.18f, trim).At(0, 0, -0.02f);
    if (random.NextDouble() < 0.55) {
        const Color light = random.Pick(LIGHTS);
        window.Quad(PANE, light).FadeUp(light.Shaded(0.8f)).Glow().At(0, 0, -0.04f);
        // A curtain, drawn for the right half and mirrored. The opening between the two widens
        // from 0.28 at the top to 0.68 at the bottom.
        window
            .Polygon({PANE / 2.0f, {PANE.x / 2, -PANE.y / 2}, {0.34f, -PANE.y / 2}, {0.14f, PANE.y / 2}},
                     light * Color{0.8f, 0.6f, 0.6f})
            .Glow()
            .At(0, 0, -0.05f)
            .MirrorX();
    } else {
        window.Quad(PANE, DARK_PANE).FadeUp(INDIGO_LIGHT).Glow(0.7f).At(0, 0, -0.04f);
    }
    window.Quad({0.05f, PANE.y}, trim).At(0, 0, -0.06f);
    window.Quad({PANE.x, 0.05f}, trim).At(0, 0.25f, -0.06f);
    Shape& sill = AddLedge(window, {PANE.x + 0.3f, 0.08f, 0.14f}, -PANE.y / 2 - 0.1f, trim);
    // From the street an upstairs sill is seen from below, so its top and its ends are dropped.
    if (isUpstairs) {
        sill.Without(engine::UP).Without(engine::RIGHT).Without(-engine::RIGHT);
    }
    return window;
}

Color TrimOf(Color wall) {
    return engine::Lerp(wall, CREAM, 0.5f);
}

/// Wall between two corners.
void AddWall(Model& front, Vec2 from, Vec2 to, Color wall) {
    // `from` is the lower left corner and `to` the upper right one, since their difference is the
    // size of the quad.
    front.Quad(to - from, wall.Shaded(0.8f)).At({(from + to) / 2.0f, 0});
}

/// The plinth and the drainpipe that every ground floor has.
Model GroundFloorTrim(float width, Color wall) {
    Model front;
    AddLedge(front, {width, 0.4f, 0.04f}, 0.2f, wall.Shaded(0.55f)).Without(-engine::UP);
    AddLedge(front, {0.09f, GROUND_FLOOR_HEIGHT, 0.1f}, GROUND_FLOOR_HEIGHT / 2, SLATE)
        .Without(engine::UP)
        .Without(-engine::UP)
        .At(0.1f - width / 2, 0, 0);
    return front;
}

Model DoorModel(Color paint, Color trim) {
    Model door;
    door.Quad({1.0f, 2.2f}, paint).On(0, 0, -0.05f);
    door.Quad({0.62f, 0.85f}, WARM_PANE.Shaded(0.85f)).FadeUp(LAMPLIGHT).Glow(0.85f).At(0, 1.55f, -0.06f);
    door.Quad({0.035f, 0.85f}, paint).At(0, 1.55f, -0.07f);
    door.Quad({0.62f, 0.035f}, paint).At(0, 1.55f, -0.07f);
    door.Quad({0.62f, 0.6f}, paint.Shaded(0.6f)).FadeUp(paint.Shaded(0.8f)).At(0, 0.58f, -0.06f);
    door.Quad({0.045f, 0.22f}, BRASS).Glow(0.3f).At(0.4f, 1.05f, -0.07f);
    AddLedge(door, {0.12f, 2.2f, 0.12f}, 1.1f, trim).Without(engine::UP).Without(-engine::UP).At(0.55f, 0, 0).MirrorX();
    AddLedge(door, {1.3f, 0.12f, 0.15f}, 2.25f, trim).Without(engine::UP);
    AddLedge(door, {1.3f, 0.1f, 0.22f}, 0.05f, GREY).Without(-engine::UP);
    return door;
}

Model AwningModel(float width, Color cloth) {
    // Setting the lowest bit makes the number odd, so that both ends have the colour of the cloth,
    // and at least 1, so that the division below holds. A width of 6.5 gives 14, then 15 stripes.
    const int stripes = int(width / 0.45f) | 1;
    const float stripe = width / float(stripes);
    Model awning;
    for (int i = 0; i < stripes; ++i) {
        const float left = -width / 2 + float(i) * stripe;
        const float right = left + stripe;
        const Color color = i % 2 == 0 ? cloth : CREAM;
        awning.Face({{left, 2.7f, 0}, {right, 2.7f, 0}, {right, 2.38f, -0.8f}, {left, 2.38f, -0.8f}}, color)
            .TwoSided()
            .Glow(0.25f);
        // The valance hangs from the front edge: it is 0.16 high around 2.3, so its top meets the
        // cloth at 2.38.
        awning.Quad({stripe, 0.16f}, color).TwoSided().Glow(0.25f).At(left + stripe / 2, 2.3f, -0.8f);
    }
    return awning;
}

/// A painted surround with a sill and glazing bars, for a hole of `size` that stands on the origin.
Model SurroundModel(Vec2 size, Color paint) {
    Model frame;
    AddLedge(frame, {0.12f, size.y, 0.08f}, size.y / 2, paint)
        .Without(-engine::UP)
        .At(size.x / 2 + 0.05f, 0, 0)
        .MirrorX();
    AddLedge(frame, {size.x + 0.3f, 0.12f, 0.11f}, size.y + 0.05f, paint).Without(engine::UP);
    AddLedge(frame, {size.x + 0.3f, 0.08f, 0.16f}, -0.04f, paint).Without(-engine::UP);
    // Two bars at a sixth of the width from the middle divide the window into thirds.
    frame.Quad({0.045f, size.y}, paint).On(size.x / 6, 0, -0.01f).MirrorX();
    return frame;
}

/// Plants in a trough that hangs from the origin.
Model WindowBoxModel(int seed) {
    Model box;
    AddLedge(box, {0.9f, 0.18f, 0.24f}, -0.09f, WOOD_DARK).Without(-engine::UP);
    box.Add(FoliageModel(0.3f, 4, seed)).At(0.2f, 0, -0.14f).MirrorX();
    return box;
}

} // namespace

Model UpperFloorsModel(float width, int storeys, Color wall, int seed, float blank) {
    engine::RandomGenerator random(seed);
    // With two storeys and a blank of 0.3 this is 3.3 + 0.3 + 5.4 = 9.
    const float top = GROUND_FLOOR_HEIGHT + blank + float(storeys) * STOREY_HEIGHT;
    // One window for each full 1.9 of width, but at least one, which also keeps the division by
    // `columns` valid.
    const int columns = std::max(int(width / 1.9f), 1);
    Model house;
    house.Span({-width / 2, GROUND_FLOOR_HEIGHT, 0}, {width / 2, top, HOUSE_DEPTH}, wall)
        .Without(-engine::UP)
        .Without(engine::UP)
        .Without(engine::FORWARD);
    AddLedge(house, {width, 0.14f, 0.12f}, GROUND_FLOOR_HEIGHT + 0.07f, TrimOf(wall));
    AddLedge(house, {width, 0.3f, 0.3f}, top, TrimOf(wall)).Without(engine::UP);
    // A chimney. Its place is drawn before the windows, so moving this below the loop would change
    // the look of every seed.
    house.Box({0.7f, 1.2f, 0.6f}, wall.Shaded(0.7f))
        .Without(engine::UP)
        .Without(-engine::UP)
        .Without(engine::FORWARD)
        .On(random.Range(-0.3f, 0.3f) * width, top, 1);
    for (int storey = 0; storey < storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            // Each window is in the middle of its share of the width. A width of 7 has three
            // columns, at -2.33, 0 and 2.33.
            house.Add(WindowModel(TrimOf(wall), true, random))
                .At(width * ((float(column) + 0.5f) / float(columns) - 0.5f),
                    GROUND_FLOOR_HEIGHT + blank + (float(storey) + 0.48f) * STOREY_HEIGHT, 0);
        }
    }
    return house;
}

Model ShopFrontModel(float width, Color wall, const Shop& shop) {
    // The corners of the hole for the shop window. The right end of the front is kept for the
    // door: at a width of 7 the hole reaches from -3 to 1.5, and the door is centred on 2.5.
    const Vec2 from{0.5f - width / 2, 0.62f};
    const Vec2 to{width / 2 - 2, 2.25f};
    const Vec3 sill{(from.x + to.x) / 2, from.y, 0};
    const Color paint = shop.awning.Shaded(0.6f);
    Model front = GroundFloorTrim(width, wall);
    // Four pieces around the hole, as the display behind it has to stay visible.
    AddWall(front, {-width / 2, 0}, {from.x, GROUND_FLOOR_HEIGHT}, wall);
    AddWall(front, {to.x, 0}, {width / 2, GROUND_FLOOR_HEIGHT}, wall);
    AddWall(front, {from.x, 0}, {to.x, from.y}, wall);
    AddWall(front, {from.x, to.y}, {to.x, GROUND_FLOOR_HEIGHT}, wall);
    front.Add(ShopDisplayModel(to - from, shop.wares, shop.awning)).At(sill);
    front.Add(SurroundModel(to - from, paint)).At(sill);
    front.Add(DoorModel(shop.awning, paint)).At(width / 2 - 1, 0, 0);
    front.Add(AwningModel(width - 0.5f, shop.awning));
    // The board grows with the name: 8 characters make it 3.14 wide. It reaches from 2.73 to 3.27,
    // between the top of the awning and the upper floor.
    AddLedge(front, {float(shop.name.size()) * 0.33f + 0.5f, 0.54f, 0.08f}, SHOP_SIGN_HEIGHT, NIGHT);
    front.Text(shop.name, 0.32f, shop.neon).Glow().At(0, SHOP_SIGN_HEIGHT, -0.1f);
    return front;
}

Model HomeFrontModel(float width, Color wall, int seed, bool isNear) {
    engine::RandomGenerator random(seed);
    Model front = GroundFloorTrim(width, wall);
    AddWall(front, {-width / 2, 0}, {width / 2, GROUND_FLOOR_HEIGHT}, wall);
    front.Add(DoorModel(seed % 2 == 0 ? TEAL : PLUM, TrimOf(wall)));
    // Nothing here draws from `random`, so a seed lights the same windows whether the house is
    // near or not.
    if (isNear) {
        front.Text(std::to_string(seed % 90 + 1), 0.16f, CREAM).At(0, 2.52f, -0.01f);
    }
    for (float side : {-1.0f, 1.0f}) {
        front.Add(WindowModel(TrimOf(wall), false, random)).At(side * width * 0.31f, 1.7f, 0);
        if (isNear) {
            front.Add(WindowBoxModel(seed)).At(side * width * 0.31f, 0.95f, 0);
        }
    }
    return front;
}

Model TowerModel(Vec2 size, int seed) {
    engine::RandomGenerator random(seed);
    Model tower;
    tower.Box({size, size.x}, INDIGO_DARK).FadeUp(INDIGO).Glow().Without(engine::UP).Without(-engine::UP).On(0, 0, 0);
    tower.Box({size.x / 2, 2.5f, size.x / 2}, INDIGO).Glow().On(0, size.y, 0);
    // Only the upper 55 percent gets windows. An unlit one is not drawn at all, but still takes
    // its draw.
    for (float y = size.y - 2; y > size.y * 0.45f; y -= 2.6f) {
        for (float x = 1.5f - size.x / 2; x < size.x / 2 - 1; x += 2) {
            if (random.NextDouble() < 0.4) {
                // The gap of 0.3 is far larger than on the houses, because depth is resolved more
                // coarsely at a distance.
                tower.Quad({1.1f, 1.2f}, WARM_PANE).Glow().At(x, y, -size.x / 2 - 0.3f);
            }
        }
    }
    return tower;
}

} // namespace content
