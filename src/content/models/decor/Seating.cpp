/*
 * Puts furniture together from primitive shapes: each function fills a local Model, positions its
 * shapes through chained calls and returns the Model by value, so a caller can build it or add it
 * to another one, as the coffee table does with the mug. Lengths are in metres and y = 0 is the
 * floor. Details drawn on a surface float a few millimetres off it, because coplanar faces would
 * flicker through each other.
 */
#include "content/models/decor/Seating.h"

#include "content/models/Palette.h"

namespace content {

using namespace palette;

Model SofaModel() {
    constexpr Color CLOTH = TEAL.Shaded(0.85f);
    Model sofa;
    sofa.Cone(0.022f, 0.035f, 0.13f, WOOD_LIGHT, 5).On(0.92f, 0, 0.32f).MirrorX().MirrorZ();
    sofa.BevelBox({2.0f, 0.18f, 0.8f}, 0.03f, CLOTH.Shaded(0.8f)).On(0, 0.12f, 0);
    sofa.BevelBox({2.0f, 0.6f, 0.16f}, 0.05f, CLOTH.Shaded(0.8f)).On(0, 0.2f, 0.34f);
    sofa.BevelBox({0.2f, 0.5f, 0.84f}, 0.06f, CLOTH).On(0.95f, 0.13f, 0).MirrorX();
    // Each 0.84 wide cushion is centred at x = 0.425 and so runs from 0.005 to 0.845. That leaves
    // 1 cm between the two and keeps them clear of the arms, which begin at 0.85.
    sofa.BevelBox({0.84f, 0.17f, 0.66f}, 0.05f, CLOTH).On(0.425f, 0.29f, -0.09f).MirrorX();
    sofa.BevelBox({0.82f, 0.44f, 0.18f}, 0.06f, CLOTH).Pitch(12).At(0.42f, 0.66f, 0.2f).MirrorX();
    sofa.BevelBox({0.36f, 0.36f, 0.13f}, 0.055f, YELLOW).Turn({22, -28, 6}).At(-0.64f, 0.62f, 0.02f);
    sofa.BevelBox({0.34f, 0.34f, 0.13f}, 0.055f, PINK).Turn({26, 22, -8}).At(0.63f, 0.61f, 0.0f);
    return sofa;
}

Model CoffeeTableModel() {
    constexpr float TOP = COFFEE_TABLE_SIZE.y;
    Model table;
    table.RoundedBox({COFFEE_TABLE_SIZE.x, 0.04f, COFFEE_TABLE_SIZE.z}, 0.16f, WOOD_LIGHT, 3).At(0, TOP - 0.02f, 0);
    // The legs start at 0.39, inside the slab that spans 0.38 to 0.42, so their upper ends stay
    // hidden.
    table.Rod({0.34f, TOP - 0.03f, 0.15f}, {0.42f, 0, 0.21f}, 0.02f, BLACK).MirrorX().MirrorZ();

    Model pizza;
    pizza.Box({0.32f, 0.04f, 0.32f}, CREAM).On(0, 0, 0);
    pizza.Ring(0.09f, 0.115f, RED).Pitch(90).At(0, 0.042f, 0);
    pizza.Polygon({{-0.045f, 0.05f}, {0.045f, 0.05f}, {0, -0.065f}}, ORANGE).Pitch(90).At(0, 0.042f, 0);
    table.Add(pizza).Yaw(14).At(-0.22f, TOP, 0);
    table.Box({0.19f, 0.012f, 0.26f}, BLUE).Yaw(-18).On(0.17f, TOP, 0.04f);
    table.Box({0.19f, 0.012f, 0.26f}, PINK).Yaw(4).On(0.16f, TOP + 0.012f, 0.05f);
    table.Add(MugModel(WHITE)).At(0.36f, TOP, -0.12f);
    return table;
}

Model BeanbagModel(Color cloth) {
    Model bag;
    // The profile ends lower on the axis (0.28) than at its rim (0.35), which dishes the seat.
    bag.Lathe({{0.3f, 0}, {0.42f, 0.1f}, {0.42f, 0.24f}, {0.3f, 0.35f}, {0, 0.28f}}, cloth, 10).Smooth(50);
    bag.Ellipsoid({0.36f, 0.3f, 0.2f}, cloth, 10).Smooth(50).Pitch(18).At(0, 0.37f, 0.22f);
    return bag;
}

Model RugModel(Vec2 size, Color ground, Color pattern) {
    const Vec2 border = size / 2.0f - 0.14f;
    // A rug 2.4 wide gets int(3.2) = 3 diamonds, at x = -0.6, 0 and 0.6: starting at -0.3 * (count
    // - 1) keeps the row centred.
    const int diamonds = int(size.x / 0.75f);
    Model print;
    print.Stroke({border, {border.x, -border.y}, -border, {-border.x, border.y}, border}, 0.05f, pattern);
    print.Ring(0.2f, 0.27f, pattern, 4).Roll(45).At(-0.3f * float(diamonds - 1), 0, 0).Repeat(diamonds, {0.6f, 0, 0});
    print.Disc(0.1f, CREAM, 4).Roll(45).At(-0.3f * float(diamonds - 1), 0, 0).Repeat(diamonds, {0.6f, 0, 0});
    Model rug;
    rug.Quad(size, ground).Pitch(90).At(0, 0.005f, 0);
    rug.Add(print).Pitch(90).At(0, 0.009f, 0);
    return rug;
}

Model MugModel(Color glaze) {
    Model mug;
    mug.Cylinder(0.04f, 0.09f, glaze).On(0, 0, 0);
    mug.Disc(0.033f, BROWN, 8).Pitch(90).At(0, 0.092f, 0);
    // The handle's path starts and ends at x = 0.036, just within the eight-sided wall, whose flat
    // side lies at about 0.037.
    mug.Tube(Upright(Arc({0.036f, 0.045f}, 0.028f, -90, 90, 3)), 0.007f, glaze, 3);
    return mug;
}

} // namespace content
