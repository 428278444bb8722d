/*
 * Pins how a product is priced per piece and how a container places, accepts and gives up its
 * products. The pricing test needs nothing but the data. The others drop a box through the
 * GoodsTest fixture and then talk to the container inside it directly, without the player's hand.
 */
#include "game/goods/Product.h"
#include "game/goods/TrayContainer.h"
#include "tests/game/goods/GoodsTest.h"

using namespace engine;
using namespace game;
using support::Near;

// The box price is shared among the slots and marked up before it is rounded: 10 / 12 * 1.5 is
// 1.25 and gives 1.2, while 3 / 6 * 1.5 is 0.75 and gives 0.8.
TEST(ProductData, SellingPriceIsTheMarkedUpShareOfTheBoxInTenths) {
    const struct {
        float boxPrice;
        std::size_t slots;
        float price;
    } cases[] = {{10, 12, 1.2f}, {3, 6, 0.8f}, {12, 6, 3}};
    for (const auto& [boxPrice, slots, price] : cases) {
        ProductData product;
        product._boxPrice = boxPrice;
        product._profitPercentage = 50;
        product._boxPositions.resize(slots);
        EXPECT_EQ(product.GetSellingPrice(), price) << boxPrice << " over " << slots;
    }
}

using Containers = support::GoodsTest;

TEST_F(Containers, ProductsStandInTheirSlotsAndFallBackOnTheTemplatesPose) {
    ProductData product = Cola();
    product._boxPositions = {{0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}};
    // Slot 0 has an angle of its own, slot 1 a zero one and slot 2 none, so the last two take the
    // template's yaw of 10.
    product._boxEulerAngle = {{0, 45, 0}, Vec3(0)};
    product._productTemplate = [](SceneObject& root) -> Product& {
        root.SetLocalEuler({0, 10, 0});
        root.SetLocalScale(Vec3(2));
        return root.Add<Product>();
    };

    const Container& interior = *Drop(product).Contanier;

    ASSERT_EQ(interior.productQuantity, 3);
    const float yaws[] = {45, 10, 10};
    for (int slot = 0; slot < 3; ++slot) {
        const SceneObject& object = interior.ProductObjectList[slot]->Object();
        EXPECT_TRUE(Near(object.LocalPosition(), product._boxPositions[slot]));
        EXPECT_NEAR(object.LocalEuler().y, yaws[slot], 0.01f);
        EXPECT_TRUE(Near(object.LocalScale(), Vec3(2)));
    }
}

TEST_F(Containers, HoldOneKindUntilTheLastProductLeaves) {
    Container& interior = *Drop(Cola()).Contanier;
    const int capacity = Cola().Capacity(ContainerType::Box);
    int emptied = 0;
    interior.onProductEmpty.Add(&log, [&](Container&) { ++emptied; });

    EXPECT_FALSE(interior.CanAddProduct(&Cola()));
    EXPECT_EQ(TakeToast(), Text("Text_BoxIsFull_Key"));
    EXPECT_FALSE(interior.CanAddProduct(nullptr));
    EXPECT_EQ(TakeToast(), Text("Text_ShelfIsEmpty_Key"));
    interior.AddProduct(&Cola(), false);
    EXPECT_EQ(interior.productQuantity, capacity);

    const auto vanish = [&] {
        // With a null target the product disappears instead of flying, so the arrival callback
        // must not run.
        interior.RemoveProduct(
            nullptr, Vec3(0), [] { FAIL() << "nothing flew"; }, 0);
    };
    vanish();
    interior.AddProduct(&Snack(), false);
    EXPECT_EQ(interior.productQuantity, capacity - 1);
    // One product has already gone, so the last of these calls meets an empty container and must
    // not raise onProductEmpty a second time.
    for (int attempt = 0; attempt < capacity; ++attempt) {
        vanish();
    }
    Wait(FLIGHT);
    EXPECT_EQ(emptied, 1);
    EXPECT_TRUE(interior.Object().Children().empty());

    interior.AddProduct(&Snack(), false);
    EXPECT_EQ(interior.productData, &Snack());
}
