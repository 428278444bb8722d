#include "content/models/street/Houses.h"

#include "content/models/Palette.h"
#include "engine/math/RandomGenerator.h"

namespace content {

using namespace palette;

namespace {

constexpr float STOREY_HEIGHT = 2.7f;
constexpr float HOUSE_DEPTH = 9;
constexpr Color DARK_PANE = Color::Hex(0x2B3160);
constexpr Color WARM_PANE = Color::Hex(0xFFC070);

/// A ledge that juts from the wall.
Shape& AddLedge(Model& house, Vec3 size, float height, Color color) {
    return house.Box(size, color).Without(engine::FORWARD).At(0, height, -size.z / 2);
}

Model WindowModel(Color trim, engine::RandomGenerator& random) {
    constexpr Vec2 PANE{0.95f, 1.35f};
    constexpr std::array LIGHTS{WARM_PANE, WARM_PANE, LAMPLIGHT, Color::Hex(0x8FC4FF), Color::Hex(0xFF9E8A)};
    Model window;
    window.Quad(PANE + 0.18f, trim).At(0, 0, -0.02f);
    if (random.NextDouble() < 0.55) {
        const Color light = random.Pick(LIGHTS);
        window.Quad(PANE, light).FadeUp(light.Shaded(0.8f)).Glow().At(0, 0, -0.04f);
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
    AddLedge(window, {PANE.x + 0.3f, 0.08f, 0.14f}, -PANE.y / 2 - 0.1f, trim);
    return window;
}

Color TrimOf(Color wall) {
    return engine::Lerp(wall, CREAM, 0.5f);
}

Model GroundFloorWall(float width, Color wall) {
    Model front;
    front.Quad({width, GROUND_FLOOR_HEIGHT}, wall.Shaded(0.8f)).On(0, 0, 0);
    AddLedge(front, {width, 0.4f, 0.04f}, 0.2f, wall.Shaded(0.55f)).Without(-engine::UP);
    return front;
}

Model DoorModel(Color paint) {
    Model door;
    door.Box({1.15f, 2.25f, 0.06f}, BLACK).Without(engine::FORWARD).On(0, 0, -0.03f);
    door.Quad({0.95f, 2.1f}, paint).On(0, 0.05f, -0.07f);
    door.Quad({0.65f, 0.95f}, WARM_PANE).Glow(0.85f).At(0, 1.5f, -0.08f);
    door.Quad({0.65f, 0.55f}, paint.Shaded(0.75f)).At(0, 0.5f, -0.08f);
    door.Box({0.04f, 0.22f, 0.05f}, BRASS).At(0.39f, 1.05f, -0.09f);
    return door;
}

Model AwningModel(float width, Color cloth) {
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
        awning.Quad({stripe, 0.16f}, color).TwoSided().Glow(0.25f).At(left + stripe / 2, 2.3f, -0.8f);
    }
    return awning;
}

/// A bottle, a jar, a bowl or a cake, flat and standing on the origin.
Model WareModel(int kind, Color color) {
    static const std::array<std::vector<Vec2>, 4> HALVES{{
        {{0, 0}, {0.05f, 0}, {0.05f, 0.2f}, {0.018f, 0.26f}, {0.018f, 0.34f}, {0, 0.34f}},
        {{0, 0}, {0.08f, 0}, {0.09f, 0.17f}, {0.06f, 0.2f}, {0.06f, 0.24f}, {0, 0.24f}},
        {{0, 0}, {0.06f, 0}, {0.13f, 0.06f}, {0.15f, 0.14f}, {0, 0.19f}},
        {{0, 0}, {0.13f, 0}, {0.13f, 0.15f}, {0.07f, 0.15f}, {0.07f, 0.23f}, {0, 0.23f}},
    }};
    const std::vector<Vec2>& half = HALVES[kind % HALVES.size()];
    Model ware;
    ware.Polygon(half, color.Shaded(0.75f)).FadeUp(color).MirrorX();
    ware.Quad({1.9f * half[1].x, 0.05f}, CREAM).At(0, 0.1f, -0.008f);
    return ware;
}

/// A lit room seen through glass: lamps over two shelves of wares.
Model DisplayModel(float width, const Shop& shop) {
    const int wares = int(width / 0.5f);
    const int lamps = int(width / 1.1f);
    Model display;
    display.Box({width + 0.16f, 1.86f, 0.05f}, BLACK).Without(engine::FORWARD).At(0, 1.4f, -0.025f);
    display.Quad({width, 1.7f}, Color::Hex(0xD9854A)).FadeUp(LAMPLIGHT).Glow().At(0, 1.4f, -0.06f);
    display.Quad({width, 0.05f}, WOOD_DARK).Glow(0.7f).At(0, 0.8f, -0.07f).Repeat(2, {0, 0.5f, 0});
    const std::array colors{shop.awning, GREEN, WOOD_DARK, shop.neon.Shaded(0.7f), TERRACOTTA};
    for (int ware = 0; ware < 2 * wares; ++ware) {
        display.Add(WareModel(ware + ware / 4, colors[ware * 3 % colors.size()]))
            .Glow(0.8f)
            .At(width * ((float(ware / 2) + 0.5f) / float(wares) - 0.5f), ware % 2 == 0 ? 0.825f : 1.325f, -0.07f);
    }
    display.Polygon({{-0.16f, 0}, {-0.02f, 0.15f}, {-0.01f, 0.35f}, {0.01f, 0.35f}, {0.02f, 0.15f}, {0.16f, 0}}, BROWN)
        .Glow(0.7f)
        .At(width * (0.5f / float(lamps) - 0.5f), 1.9f, -0.07f)
        .Repeat(lamps, {width / float(lamps), 0, 0});
    display.Quad({0.06f, 1.7f}, BLACK).At(0, 1.4f, -0.08f);
    return display;
}

} // namespace

Model UpperFloorsModel(float width, int storeys, Color wall, int seed, float blank) {
    engine::RandomGenerator random(seed);
    const float top = GROUND_FLOOR_HEIGHT + blank + float(storeys) * STOREY_HEIGHT;
    const int columns = std::max(int(width / 1.9f), 1);
    Model house;
    house.Span({-width / 2, GROUND_FLOOR_HEIGHT, 0}, {width / 2, top, HOUSE_DEPTH}, wall)
        .Without(-engine::UP)
        .Without(engine::UP)
        .Without(engine::FORWARD);
    AddLedge(house, {width, 0.14f, 0.12f}, GROUND_FLOOR_HEIGHT + 0.07f, TrimOf(wall));
    AddLedge(house, {width, 0.3f, 0.3f}, top, TrimOf(wall)).Without(engine::UP);
    house.Box({0.7f, 1.2f, 0.6f}, wall.Shaded(0.7f)).On(random.Range(-0.3f, 0.3f) * width, top, 1);
    for (int storey = 0; storey < storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            house.Add(WindowModel(TrimOf(wall), random))
                .At(width * ((float(column) + 0.5f) / float(columns) - 0.5f),
                    GROUND_FLOOR_HEIGHT + blank + (float(storey) + 0.48f) * STOREY_HEIGHT, 0);
        }
    }
    return house;
}

Model ShopFrontModel(float width, Color wall, const Shop& shop) {
    const float displayWidth = width - 2.4f;
    Model front = GroundFloorWall(width, wall);
    front.Add(DisplayModel(displayWidth, shop)).At(-0.75f, 0, 0);
    front.Add(DoorModel(shop.awning)).At(width / 2 - 1, 0, 0);
    front.Add(AwningModel(width - 0.5f, shop.awning));
    AddLedge(front, {float(shop.name.size()) * 0.33f + 0.5f, 0.54f, 0.08f}, SHOP_SIGN_HEIGHT, NIGHT);
    front.Text(shop.name, 0.32f, shop.neon).Glow().At(0, SHOP_SIGN_HEIGHT, -0.1f);
    return front;
}

Model HomeFrontModel(float width, Color wall, int seed) {
    engine::RandomGenerator random(seed);
    Model front = GroundFloorWall(width, wall);
    front.Add(DoorModel(seed % 2 == 0 ? TEAL : PLUM));
    AddLedge(front, {1.5f, 0.1f, 0.4f}, 2.4f, TrimOf(wall));
    for (float side : {-1.0f, 1.0f}) {
        front.Add(WindowModel(TrimOf(wall), random)).At(side * width * 0.31f, 1.7f, 0);
    }
    return front;
}

Model TowerModel(Vec2 size, int seed) {
    engine::RandomGenerator random(seed);
    Model tower;
    tower.Box({size, size.x}, INDIGO_DARK).FadeUp(INDIGO).Glow().Without(engine::UP).Without(-engine::UP).On(0, 0, 0);
    tower.Box({size.x / 2, 2.5f, size.x / 2}, INDIGO).Glow().On(0, size.y, 0);
    for (float y = size.y - 2; y > size.y * 0.45f; y -= 2.6f) {
        for (float x = 1.5f - size.x / 2; x < size.x / 2 - 1; x += 2) {
            if (random.NextDouble() < 0.4) {
                tower.Quad({1.1f, 1.2f}, WARM_PANE).Glow().At(x, y, -size.x / 2 - 0.3f);
            }
        }
    }
    return tower;
}

} // namespace content
