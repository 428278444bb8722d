/*
 * Builds the inside of a shop window. RoomModel makes a shallow box that is open to the street,
 * and WareModel makes one flat ware, which is repeated in changing colours on the floor and on a
 * shelf. Everything is gathered in one model, so that a single glow can be set for the whole
 * display at the end.
 */
#include "content/models/street/ShopDisplay.h"

#include "content/models/Palette.h"

#include <array>

namespace content {

using namespace palette;

namespace {

constexpr float DEPTH = 0.65f;
// Negative, as the street is towards -z: a higher multiple lies further in front.
constexpr float LAYER = -0.008f; ///< between the flat parts of a ware
constexpr Color LIT_WALL = Color::Hex(0xD9854A);

/// Flat, and standing on the origin.
Model WareModel(Wares wares, Color color) {
    Model ware;
    // There is no default, so a new kind of ware needs a case here, or it gives an empty model.
    switch (wares) {
    case Wares::Records:
        ware.Disc(0.16f, BLACK, 10).At(0.1f, 0.18f, 0);
        // The sleeve covers the left part of the disc, which sticks out 0.155 on the right.
        ware.Quad({0.35f, 0.35f}, color.Shaded(0.7f)).FadeUp(color).On(-0.07f, 0, LAYER);
        ware.Disc(0.09f, CREAM, 6).At(-0.07f, 0.18f, 2 * LAYER);
        break;
    case Wares::Bowls:
        ware.Polygon(Arc({0, 0.13f}, 0.14f, 0, 180, 4), CREAM);
        ware.Stroke({{0.03f, 0.2f}, {0.2f, 0.38f}}, 0.018f, BROWN).At(0, 0, LAYER);
        ware.Polygon({{-0.07f, 0}, {-0.16f, 0.08f}, {-0.19f, 0.18f}, {0.19f, 0.18f}, {0.16f, 0.08f}, {0.07f, 0}},
                     color.Shaded(0.7f))
            .FadeUp(color)
            .At(0, 0, 2 * LAYER);
        break;
    case Wares::Cups:
        ware.Polygon({{-0.07f, 0}, {-0.1f, 0.28f}, {0.1f, 0.28f}, {0.07f, 0}}, WHITE);
        ware.Quad({0.18f, 0.11f}, color).At(0, 0.14f, LAYER);
        ware.Quad({0.22f, 0.04f}, BROWN).At(0, 0.29f, LAYER);
        break;
    case Wares::Pizzas:
        ware.Disc(0.19f, WOOD, 10).On(0, 0, 0);
        ware.Disc(0.155f, YELLOW, 8).At(0, 0.185f, LAYER);
        // The three toppings are spread around the origin first and only then lifted to the middle
        // of the pizza. In the other order they would circle the ware's foot.
        ware.Disc(0.04f, color, 4).At(0.08f, 0, 2 * LAYER).Around(3, engine::FORWARD).At(0, 0.185f, 0);
        break;
    case Wares::Bottles:
        // Half an outline, closed along x = 0 by its mirror image.
        ware.Polygon({{0, 0}, {0.06f, 0}, {0.06f, 0.22f}, {0.02f, 0.29f}, {0.02f, 0.38f}, {0, 0.38f}}, color).MirrorX();
        ware.Quad({0.12f, 0.09f}, CREAM).At(0, 0.12f, LAYER);
        break;
    }
    return ware;
}

/// Its walls glow, since no lamp of the street reaches in.
Model RoomModel(Vec2 size) {
    Model room;
    room.Quad(size, LIT_WALL).FadeUp(LAMPLIGHT).On(0, 0, DEPTH);
    room.Quad({DEPTH, size.y}, LIT_WALL.Shaded(0.75f))
        .FadeUp(WOOD_LIGHT)
        .Yaw(90)
        .On(size.x / 2, 0, DEPTH / 2)
        .MirrorX();
    room.Quad({size.x, DEPTH}, WOOD).Pitch(90).At(0, 0, DEPTH / 2);
    room.Quad({size.x, DEPTH}, WOOD_LIGHT).Pitch(-90).At(0, size.y, DEPTH / 2);
    return room;
}

} // namespace

Model ShopDisplayModel(Vec2 size, Wares wares, Color accent) {
    constexpr float SHELF_HEIGHT = 0.62f;
    // A window 4.5 wide has 7 wares in a row and 3 lamps. Both counts are used as divisors, so the
    // width has to be at least 1.2.
    const int inARow = int(size.x / 0.62f);
    const int lamps = int(size.x / 1.2f);
    // The middle of slot `index` when the width is shared equally by `count`. With 3 lamps over
    // 4.5, the first is at -1.5.
    const auto spread = [&](int index, int count) { return size.x * ((float(index) + 0.5f) / float(count) - 0.5f); };
    const std::array colors{accent, RED, TEAL, ORANGE, PLUM};

    Model inside = RoomModel(size);
    inside.Span({-size.x / 2, SHELF_HEIGHT - 0.05f, 0.28f}, {size.x / 2, SHELF_HEIGHT, DEPTH}, WOOD_DARK)
        .Without(engine::FORWARD);
    for (int ware = 0; ware < inARow; ++ware) {
        inside.Add(WareModel(wares, colors[ware % colors.size()])).At(spread(ware, inARow), 0, 0.2f);
        // Two colours further on than the ware below. The upper row also stands further back, on
        // the shelf that starts at z = 0.28, while the lower row is in front of it.
        inside.Add(WareModel(wares, colors[(ware + 2) % colors.size()])).At(spread(ware, inARow), SHELF_HEIGHT, 0.42f);
    }
    Model lamp;
    lamp.Cone(0.15f, 0, 0.17f, accent, 6).Without(-engine::UP).At(0, -0.3f, 0);
    lamp.Quad({0.016f, 0.24f}, BROWN).At(0, -0.12f, 0);
    // Only the first lamp is placed by `spread`; the repeats follow at the width of a slot.
    inside.Add(lamp).At(spread(0, lamps), size.y, 0.25f).Repeat(lamps, {size.x / float(lamps), 0, 0});

    Model display;
    display.Add(inside).Glow(0.88f);
    return display;
}

} // namespace content
