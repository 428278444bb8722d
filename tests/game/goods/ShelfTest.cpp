/*
 * Plays through what a player does at the shelves: filling them from an open box, taking a product
 * away on a tray, putting it back, saving and loading. Products need time to fly, and
 * productQuantity counts them only once they land. Many tests therefore act while something is in
 * the air, check what is accepted, then wait for FLIGHT and check the final counts. Toasts are
 * read through TakeToast, which also clears them for the next check.
 */
#include "game/goods/Product.h"
#include "game/goods/Tray.h"
#include "tests/game/goods/GoodsTest.h"

using namespace engine;
using namespace game;

namespace {

class Shelves : public support::GoodsTest {
protected:
    static constexpr const char* FILE = "rackSaver.json";
    const int capacity = Cola().Capacity(ContainerType::Shelf);

    // The quantity is a long long so that a damaged file can hold a number too big for an int.
    // Doubled braces are fmt's way of writing a single one.
    static std::string Entry(int index, int id, long long quantity) {
        return fmt::format(R"({{"ShelvIndex":{},"Data":{{"instanceID":{}}},"ProductQuantity":{}}})", index, id,
                           quantity);
    }
};

TEST_F(Shelves, FillFromAnOpenBoxUntilEverySlotHoldsOrAwaitsAProduct) {
    Stock(Shelf(0), Cola(), capacity - 3);
    BoxProducts& box = Drop(Cola());
    const int packed = box.Contanier->productQuantity;
    box.Interact();
    Shelf(0).Interact();
    EXPECT_EQ(TakeToast(), Text("Text_BoxIsClose_Key"));

    Hand().Open();
    Shelf(0).OnRay(true);
    EXPECT_FALSE(Shelf(0).IsSingleInteract());
    EXPECT_EQ(Shelf(0).HoldTime(), 0.2f);
    // Three slots are free, so the last two presses find each remaining slot awaiting a product.
    // They are ignored without a toast, since the shelf counts as full only after the landing.
    for (int attempt = 0; attempt < 5; ++attempt) {
        Shelf(0).Interact();
    }
    EXPECT_EQ(TakeToast(), "");
    EXPECT_EQ(Shelf(0).productQuantity, capacity - 3);

    Wait(FLIGHT);
    Shelf(0).Interact();
    EXPECT_EQ(TakeToast(), Text("Text_ShelfIsFull_Key"));
    EXPECT_EQ(std::ssize(Shelf(0)._productsParent->Children()), capacity);
    EXPECT_EQ(box.Contanier->productQuantity, packed - 3);
    EXPECT_TRUE(Reported("place_snack"));
}

TEST_F(Shelves, AnEmptiedBoxStaysInTheHandAndSaysSo) {
    BoxProducts& box = CarryOpen(Cola());
    // One press more than the box holds; the extra one brings the toast. No waiting is needed, as
    // a product leaves the box's stock when it takes off.
    for (int attempt = 0; attempt <= Cola().Capacity(ContainerType::Box); ++attempt) {
        Shelf(0).Interact();
    }
    EXPECT_EQ(TakeToast(), Text("Text_BoxIsEmpty_Key"));
    EXPECT_EQ(Hand().Box(), &box);

    ThrowAway();
    box.OnRay(true);
    Wait(0.3f);
    EXPECT_TRUE(Shows("Empty"));
}

TEST_F(Shelves, HandOutATrayAndTakeItBack) {
    Stock(Shelf(0), Cola(), 1);
    std::vector<const ProductData*> leftAfterTaking;
    Shelf(0).OnTakeProduct.Add(&log, [&](const ProductData* left) { leftAfterTaking.push_back(left); });

    Shelf(0).Interact();
    ASSERT_TRUE(Hand().IsTrayBox());
    EXPECT_EQ(Hand().ProductData(), &Cola());
    // The listener gets the product still on the shelf after the taking. The only one has gone, so
    // it hears null once.
    EXPECT_EQ(leftAfterTaking, std::vector<const ProductData*>{nullptr});
    // A tray cannot be thrown: it stays in the hand, offers none of the box buttons and is not
    // listed among the loose boxes.
    ThrowAway();
    EXPECT_TRUE(Hand().IsTrayBox());
    EXPECT_FALSE(CanTap("Open") || CanTap("Close") || CanTap("Sell"));
    EXPECT_TRUE(LooseBoxes().empty());

    Shelf(0).Interact();
    // The hand is free at once, while the product itself still has to fly back.
    EXPECT_FALSE(Hand().HasBox());
    Wait(FLIGHT);
    EXPECT_EQ(Shelf(0).productQuantity, 1);
    EXPECT_FALSE(Scene().Find<Tray>());
}

TEST_F(Shelves, TwoTraysPutBackInQuickSuccessionBothArrive) {
    Stock(Shelf(0), Cola(), 2);
    // The presses alternate between taking and putting back, one frame apart, so the second tray
    // sets off long before the first product can have landed.
    for (int press = 0; press < 4; ++press) {
        Shelf(0).Interact();
        Step();
    }
    Wait(FLIGHT);
    EXPECT_EQ(Shelf(0).productQuantity, 2);
}

TEST_F(Shelves, ProductsInFlightCountForWhatIsAccepted) {
    Stock(Shelf(0), Cola(), 2);
    Stock(Shelf(1), Snack(), 1);
    Stock(Shelf(2), Cola(), capacity - 1);
    const auto carry = [&](int from, int to) {
        Shelf(from).Interact();
        Shelf(to).Interact();
    };

    // Shelf 3 is still empty, but the Cola on its way there already claims it. The Snack is
    // refused and has to go back to shelf 1.
    carry(0, 3);
    carry(1, 3);
    EXPECT_EQ(TakeToast(), Text("Text_ProductsDontMatch_Key"));
    Shelf(1).Interact();

    // The first carry claims the last free slot of shelf 2. The second takes a product off that
    // shelf and returns it, so landed and flying products again make up the capacity and the Cola
    // from shelf 4 finds no room.
    carry(0, 2);
    carry(2, 2);
    Stock(Shelf(4), Cola(), 1);
    carry(4, 2);
    EXPECT_EQ(TakeToast(), Text("Text_ShelfIsFull_Key"));
    EXPECT_TRUE(Hand().IsTrayBox());

    Wait(FLIGHT);
    EXPECT_EQ(Shelf(1).productQuantity, 1);
    EXPECT_EQ(Shelf(2).productQuantity, capacity);
    EXPECT_EQ(Shelf(3).productQuantity, 1);
}

TEST_F(Shelves, AreSavedWithWhatIsInTheAirAndGoOnFromThere) {
    Stock(Shelf(0), Snack(), 6);
    CarryOpen(Cola());
    Shelf(2).Interact();
    Shelf(2).Interact();
    Save();
    // Both Colas are still flying and are saved as if they had landed. An empty shelf is written
    // with id 0. Only the beginning is compared, because more shelves follow.
    const std::string start = R"({"shelvesState":[)" + Entry(0, Snack().instanceID, 6) + "," + Entry(1, 0, 0) + "," +
                              Entry(2, Cola().instanceID, 2) + ",";
    EXPECT_EQ(folder.Read(FILE).substr(0, start.size()), start);

    Launch();
    EXPECT_EQ(Shelf(0).productData, &Snack());
    EXPECT_EQ(Shelf(0).ProductObjectList.size(), 6U);
    CarryOpen(Cola());
    Shelf(2).Interact();
    const Ref<SceneObject> flying = Shelf(2)._productsParent->Children().back();
    // Shorter than FLIGHT, so the product is caught near the end of its way. Two products were
    // loaded, so the third must head for slot 2 and not start over at slot 0.
    Wait(0.48f);
    EXPECT_TRUE(support::Near(flying->LocalPosition(), Cola().Positions(ContainerType::Shelf)[2], 0.02f));
}

TEST_F(Shelves, LoadTheSoundEntriesOfADamagedFile) {
    const int cola = Cola().instanceID;
    folder.Write(FILE, R"({"shelvesState":[)" + Entry(-1, cola, 3) + "," + Entry(0, 777, 3) + "," +
                           Entry(1, cola, 9'000'000'000) + "," + Entry(2, cola, -4) + "," + Entry(99, cola, 3) +
                           R"(,"junk",)" + Entry(3, cola, 4) + "]}");
    Launch();

    // The unknown id 777 leaves shelf 0 empty, nine billion is cut down to the capacity, and -4
    // counts as nothing. The sound entry after the junk is still read.
    const int expected[] = {0, capacity, 0, 4};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(Shelf(index).productQuantity, expected[index]) << index;
        EXPECT_EQ(Shelf(index).productData, expected[index] ? &Cola() : nullptr) << index;
    }
    EXPECT_EQ(log.Count("rackSaver.json: skipped 3 of its entries"), 1);
    // The skipped entries share one message instead of getting one each.
    EXPECT_EQ(log.Count("skipped"), 1);
}

} // namespace
