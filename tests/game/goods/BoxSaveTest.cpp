/*
 * Checks what the two box files contain, how boxes come back from them, and how the game copes
 * with damaged contents. Small helpers build the exact text of a file, which serves both as the
 * expected result of a save and as input for a launch. Since a launch builds the club anew, values
 * needed from the old one are read before it. Restored boxes are told apart by position in the
 * list, where product boxes come before component boxes.
 */
#include "content/world/Layout.h"
#include "game/core/PlayerController.h"
#include "game/shop/OnlineShopManager.h"
#include "tests/game/goods/GoodsTest.h"

using namespace engine;
using namespace game;
using support::Near;

namespace {

class BoxFiles : public support::GoodsTest {
protected:
    static constexpr const char* PRODUCTS = "BoxProduct.json";
    static constexpr const char* COMPONENTS = "BoxPcComponent.json";
    const PCComponentConfig& monitor = Model(ComponentType::Monitor, 3);

    // Gives one box as the game writes it, without spaces and with no rotation. The optional rest
    // goes behind the data, where product boxes have their quantity.
    static std::string State(std::string_view position, int id, std::string_view rest = "") {
        return fmt::format(
            R"({{"BoxPosition":{{{}}},"BoxRotation":{{"x":0.0,"y":0.0,"z":0.0}},"Data":{{"instanceID":{}}}{}}})",
            position, id, rest);
    }
    static std::string File(std::initializer_list<std::string> states) {
        std::string list;
        for (const std::string& state : states) {
            list += (list.empty() ? "" : ",") + state;
        }
        return R"({"boxStates":[)" + list + "]}";
    }
};

TEST_F(BoxFiles, HoldEachBoxWithItsPoseAndWhatIsLeftInIt) {
    BoxProducts& drinks = Drop(Cola());
    BoxPcComponent& component = Drop(monitor, FREE_FLOOR + RIGHT);
    // Taking one product out makes the count differ from that of a full box, so a restored box
    // that was simply refilled would be noticed.
    drinks.Contanier->RemoveProduct(nullptr, Vec3(0), {}, 0);
    drinks.Open(0);
    const int left = drinks.Contanier->productQuantity;
    // Both boxes are set down without rotation because the expected text has zeros there. A turned
    // box is tried further down by relaunching, with a tolerance.
    drinks.Object().SetPose({2.5f, 0.1f, 4}, NO_ROTATION);
    component.Object().SetPose({-1, 0, 4}, NO_ROTATION);
    Save();

    EXPECT_EQ(ReadCompact(PRODUCTS), File({State(R"("x":2.5,"y":0.1,"z":4.0)", Cola().instanceID,
                                                 fmt::format(R"(,"ProductQuantity":{})", left))}));
    EXPECT_EQ(ReadCompact(COMPONENTS), File({State(R"("x":-1.0,"y":0.0,"z":4.0)", monitor.instanceID)}));

    component.Object().SetEuler({0, 130, 0});
    Save();
    Launch();
    ASSERT_EQ(LooseBoxes().size(), 2U);
    const auto& restoredDrinks = dynamic_cast<BoxProducts&>(*LooseBoxes()[0]);
    const auto& restoredComponent = dynamic_cast<BoxPcComponent&>(*LooseBoxes()[1]);
    EXPECT_EQ(std::ssize(restoredDrinks.Contanier->ProductObjectList), left);
    EXPECT_FALSE(restoredDrinks.IsOpen());
    // Only the ID is saved, and it has to lead back to the same catalogue entry.
    EXPECT_EQ(restoredComponent.PCComponentConfig, &monitor);
    EXPECT_TRUE(Near(restoredComponent.Object().Position(), {-1, 0, 4}, 0.02f));
    EXPECT_NEAR(restoredComponent.Object().Euler().y, 130, 0.5f);
    // Restored boxes stand at their own positions, so they must not block the places for new
    // deliveries.
    EXPECT_TRUE(The<OnlineShopManager>().GetOccupiedBoxes().empty());
}

TEST_F(BoxFiles, ACarriedBoxComesBackWhereItWasHeldButNeverBehindAWall) {
    constexpr float WALL = content::layout::ROOM_HALF_WIDTH;
    // Facing the wall from 3 away, the box is held in the room and comes back there. From 0.3 away
    // the held position would be too close or beyond, so the limit of 0.25 before the wall
    // applies.
    for (const float fromWall : {3.0f, 0.3f}) {
        The<PlayerController>().Object().SetPose({WALL - fromWall, 0, 4.5f}, FromEuler({0, 90, 0}));
        const BoxBase& box = CarryOpen(monitor);
        Wait(FLIGHT);
        // Copied now, because the box goes away with the old club at the launch.
        const float held = box.Object().Position().x;
        Save();
        Launch();
        Wait(2);
        // The box of the first turn is still in the club during the second, so the last in the
        // list is the one just carried.
        EXPECT_NEAR(LooseBoxes().back()->Object().Position().x, std::min(held, WALL - 0.25f), 0.2f) << fromWall;
    }
}

TEST_F(BoxFiles, AreDeletedTheMomentTheirLastBoxIsEmptiedOrUsedUp) {
    BoxProducts& drinks = Drop(Cola(), FREE_FLOOR + RIGHT);
    CarryOpen(monitor);
    Save();
    // Both files must exist at this point, or their absence at the end would show nothing.
    EXPECT_TRUE(folder.Has(PRODUCTS) && folder.Has(COMPONENTS));

    // Installing the monitor uses up the only component box, while the drinks are emptied onto the
    // shelf one interaction at a time.
    Table(1).Interact();
    drinks.Interact();
    Hand().Open();
    while (drinks.Contanier->CanRemoveProduct()) {
        Shelf(0).Interact();
    }
    Save();
    EXPECT_FALSE(folder.Has(PRODUCTS));
    EXPECT_FALSE(folder.Has(COMPONENTS));
}

TEST_F(BoxFiles, DamagedEntriesAreSkippedOrMendedAndTheRestLoads) {
    constexpr std::string_view HERE = R"("x":2,"y":0,"z":4)";
    const int cola = Cola().instanceID;
    // The first three boxes are skipped: a monitor's ID among the products, a quantity of 0 and
    // one of -2. The fourth is mended: its quantity is cut to what a box can hold, and from a
    // height of -900 it is moved to the first delivery place.
    folder.Write(PRODUCTS,
                 File({State(HERE, monitor.instanceID, R"(,"ProductQuantity":3)"),
                       State(HERE, cola, R"(,"ProductQuantity":0)"), State(HERE, cola, R"(,"ProductQuantity":-2)"),
                       State(R"("x":2,"y":-900,"z":4)", cola, R"(,"ProductQuantity":2000000000)")}));
    // The ID 0 and the bare number are skipped. The boxes at null and at 1e30 are known but have
    // no usable position, so they go to the first and second delivery places. The last is sound
    // and stays where it is.
    folder.Write(COMPONENTS,
                 File({State(HERE, 0), "7", State(R"("x":null,"y":0,"z":4)", monitor.instanceID),
                       State(R"("x":1e30,"y":0,"z":4)", monitor.instanceID), State(HERE, monitor.instanceID)}));
    Launch();

    const OnlineShopManager& shop = The<OnlineShopManager>();
    const Vec3 places[] = {shop._boxProductSpawnPosition[0]->Position(),
                           shop._boxPcComponentSpawnPosition[0]->Position(),
                           shop._boxPcComponentSpawnPosition[1]->Position(),
                           {2, 0, 4}};
    ASSERT_EQ(LooseBoxes().size(), std::size(places));
    for (std::size_t index = 0; index < std::size(places); ++index) {
        EXPECT_TRUE(Near(LooseBoxes()[index]->Object().Position(), places[index], 0.05f)) << index;
    }
    EXPECT_EQ(dynamic_cast<BoxProducts&>(*LooseBoxes()[0]).Contanier->productQuantity,
              Cola().Capacity(ContainerType::Box));
    EXPECT_EQ(log.Count("BoxProduct.json: skipped 3 boxes that hold nothing known"), 1);
    EXPECT_EQ(log.Count("BoxPcComponent.json: skipped 2 boxes that hold nothing known"), 1);
    // One message for each file, however many boxes were skipped in it.
    EXPECT_EQ(log.Count("skipped"), 2);
}

TEST_F(BoxFiles, AnUnreadableFileOfAnyKindIsKeptAsideAndCountsAsMissing) {
    // One text is cut off and the others are valid JSON of the wrong shape. All four must be
    // treated alike.
    const std::pair<std::string, std::string> files[] = {{PRODUCTS, R"({"boxStates":[{"BoxPos)"},
                                                         {COMPONENTS, R"({"boxStates":3})"},
                                                         {"rackSaver.json", "{}"},
                                                         {"PcData1.json", R"({"installedComponents":null})"}};
    for (const auto& [name, text] : files) {
        folder.Write(name, text);
    }
    Launch();
    Save();

    for (const auto& [name, text] : files) {
        // Checked after a save, so the new files must not have replaced the copies that were set
        // aside.
        EXPECT_EQ(folder.Read(name + ".damaged"), text);
    }
    EXPECT_EQ(log.errors.size(), std::size(files));
    // With its file set aside, the table starts with the parts of a new game.
    EXPECT_EQ(Table(1).PC().GetConfigFromType(ComponentType::Case), &Model(ComponentType::Case));
}

} // namespace
