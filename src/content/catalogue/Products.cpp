/*
 * Holds the table of drinks and snacks and turns it into the data that the game sells, stocks and
 * displays. `Describe` builds each product's mesh once, uses it for both the picture and the
 * template, and lays out the places in a box, on a shelf and on a tray with `Grid`. `AllProducts`
 * does this on its first call and keeps the results.
 */
#include "content/catalogue/Products.h"

#include "content/catalogue/Catalogue.h"
#include "content/models/products/ProductModels.h"
#include "content/models/props/Packaging.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPicture.h"
#include "engine/scene/SceneObject.h"
#include "game/goods/Product.h"

#include <cmath>

namespace content {

using namespace engine;
using game::ProductData;
using enum ProductData::ProductType;

namespace {

/// Slots about the origin, filled column by column from the left, and each column from the back.
struct Grid {
    int columns;
    int rows;
    Vec2 spacing;
    /// How far each row stands to the right of the one in front of it, in columns.
    float stagger = 0;

    std::vector<Vec3> Slots(float height) const {
        std::vector<Vec3> slots;
        for (int column = 0; column < columns; ++column) {
            for (int row = rows - 1; row >= 0; --row) {
                // Measures from the centre of the grid, in columns and rows, so that the slots lie
                // evenly about the origin.
                const Vec2 fromMiddle = Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.0f;
                // Shifts a row sideways in proportion to its distance from the middle. On a shelf,
                // the back row of column 0 is at (-2, 0.5), becomes (-1.75, 0.5) and lands at x =
                // -0.289, z = 0.075. The front row goes to x = -0.371, half a column further left.
                const Vec2 place = (fromMiddle + Vec2(fromMiddle.y * stagger, 0)) * spacing;
                slots.emplace_back(place.x, height, place.y);
            }
        }
        return slots;
    }
};

// This packing and the flat one both make 8 slots, so every box holds the same number of products.
constexpr Grid ROUND_PACKING{4, 2, {0.11f, 0.13f}};
constexpr Grid FLAT_PACKING{2, 4, {0.2f, 0.068f}};
// The back row shows between the products of the front one, so that none seems to stand in another.
constexpr Grid SHELF_PLACES{5, 2, {0.165f, 0.15f}, 0.5f};

// One row of the table. `model` is a function and not a mesh, which lets the table be constexpr
// and leaves the building to `Describe`.
struct Entry {
    int id;
    const char* name;
    ProductData::ProductType type;
    int level;
    float boxPrice;
    float profitPercentage;
    MeshPtr (*model)();
    Grid packing;
};

constexpr Entry ENTRIES[] = {
    {2101, "Cola", Drink, 1, 8, 200, ColaModel, ROUND_PACKING},
    {2102, "Water", Drink, 2, 5, 220, WaterModel, ROUND_PACKING},
    {2103, "Juice", Drink, 3, 10, 180, JuiceModel, ROUND_PACKING},
    {2104, "Energy", Drink, 4, 14, 180, EnergyDrinkModel, ROUND_PACKING},
    {2201, "Crisps", Snake, 1, 9, 185, CrispsModel, FLAT_PACKING},
    {2202, "Chocolate", Snake, 2, 7, 185, ChocolateModel, FLAT_PACKING},
    {2203, "Cookies", Snake, 3, 11, 190, CookiesModel, FLAT_PACKING},
    {2204, "Noodles", Snake, 4, 16, 175, NoodlesModel, ROUND_PACKING},
};

/// Every slot a little askew, as if put down by hand.
std::vector<Vec3> CasualTurns(std::size_t count) {
    std::vector<Vec3> turns;
    for (std::size_t i = 0; i < count; ++i) {
        // A cosine instead of a random number gives the same turns on every run. They stay between
        // -9 and 9: the first is 9, the second about -6.6, the third about 0.8.
        turns.emplace_back(0, 9 * std::cos(2.4f * static_cast<float>(i)), 0);
    }
    return turns;
}

ProductData Describe(const Entry& entry) {
    const MeshPtr mesh = entry.model();

    ProductData product;
    product.instanceID = entry.id;
    product.name = entry.name;
    product._productNameKey = TextKey(entry.name, "Name");
    product._descriptionInfoKey = TextKey(entry.name, "Description");
    product._boxPrice = entry.boxPrice;
    product._profitPercentage = entry.profitPercentage;
    product._productType = entry.type;
    product._licenseLevel = entry.level;
    product._productSprite = Sprite(ModelPicture(mesh, {}, {.yaw = 170, .pitch = 14}));
    product._productIconType = ProductTypeIcon(entry.type);
    // Captures the mesh and the name by value, because the template outlives this call. Each
    // product made from it uses the mesh built above.
    product._productTemplate = [mesh, name = entry.name](SceneObject& root) -> game::Product& {
        root.SetName(name);
        root.Add<MeshRenderer>(mesh);
        return root.Add<game::Product>();
    };

    product._boxPositions = entry.packing.Slots(CARDBOARD_THICKNESS);
    // Boxed products stand straight, but the list of angles must still be as long as the list of
    // positions.
    product._boxEulerAngle.resize(product._boxPositions.size());
    product._shelfPositions = SHELF_PLACES.Slots(0);
    product._shelfEulerAngle = CasualTurns(product._shelfPositions.size());
    product._trayPositions = {{0, TRAY_FLOOR_HEIGHT, 0}};
    product._trayEulerAngle = CasualTurns(1);
    return product;
}

} // namespace

const std::vector<const ProductData*>& AllProducts() {
    static const auto CATALOGUE = Catalogue<ProductData>(ENTRIES, Describe);
    return CATALOGUE.All();
}

// Anything that is not a drink gets the food symbol.
Sprite ProductTypeIcon(ProductData::ProductType type) {
    return Sprite::Symbol(type == Drink ? "local_drink" : "fastfood");
}

} // namespace content
