/*
 * Checks what a purchase in the online shop does to the money, the delivery spots, the toasts and
 * the analytics. A purchase needs a free spot and enough money, then puts a box on the first free
 * spot and announces itself. The tests set the exact sum beforehand and read the result from the
 * loose boxes and the toast. The last test builds the scene with its own list of models to check
 * how offers are sorted and found.
 */
#include "content/world/ClubScene.h"
#include "engine/ui/Image.h"
#include "game/shop/OnlineShopManager.h"
#include "tests/game/goods/GoodsTest.h"

using namespace engine;
using namespace game;
using enum game::PCComponentConfig::ComponentType;

namespace {

class Purchases : public support::GoodsTest {
protected:
    OnlineShopManager& Shop() { return The<OnlineShopManager>(); }
    // Works in both directions: a balance below the wanted sum makes the difference negative, so
    // that decreasing by it adds money.
    void SetMoney(float dollars) { The<MoneyManager>().DecreaseMonney(Money() - dollars); }
};

TEST_F(Purchases, TakeTheMoneyAndAreAnnouncedOnceTheBoxIsThere) {
    const PCComponentConfig& model = Model(Case, 2);
    std::vector<BoxBase*> thereWhenAnnounced;
    // The handler looks at the occupied boxes during the announcement itself, so it catches an
    // event that is raised before the box exists.
    OnlineShopManager::OnBuyPcComponent.Add(
        &log, [&](const PCComponentConfig*) { thereWhenAnnounced = Shop().GetOccupiedBoxes(); });

    // One cent short has to be refused, while the exact price further down is enough and leaves
    // zero.
    SetMoney(model.Price() - 0.01f);
    Shop().BuyPcComponent(&model);
    EXPECT_EQ(TakeToast(), Text("Text_NotEnoughMoney_Key"));
    EXPECT_TRUE(LooseBoxes().empty());

    SetMoney(model.Price());
    Shop().BuyPcComponent(&model);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(TakeToast(), model.Name() + " " + Text("Text_Bought_Key") + "!");
    ASSERT_EQ(thereWhenAnnounced.size(), 1U);
    EXPECT_EQ(dynamic_cast<BoxPcComponent&>(*thereWhenAnnounced[0]).PCComponentConfig, &model);
    EXPECT_TRUE(Reported("buy_system_unit"));
    EXPECT_FALSE(Reported("buy_monitor"));
}

TEST_F(Purchases, FillTheSpotsInOrderAndOnlyTheFirstTakeFreesOne) {
    const OnlineShopManager::Spots& spots = Shop()._boxPcComponentSpawnPosition;
    // Uses up every component spot. The newest box is the last one in the list, so its position
    // tells which spot was taken.
    for (const SceneObject* spot : spots) {
        Shop().BuyPcComponent(&Model(Mouse));
        EXPECT_EQ(LooseBoxes().back()->Object().Position(), spot->Position());
    }

    // The missing spot is told of before the missing money, and products have spots of their own.
    SetMoney(Cola().BoxPrice());
    Shop().BuyPcComponent(&Model(Case, 5));
    EXPECT_EQ(TakeToast(), Text("Text_NoSpaceForBox_Key"));
    Shop().BuyProduct(&Cola());
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(LooseBoxes().back()->Object().Position(), Shop()._boxProductSpawnPosition[0]->Position());
    EXPECT_TRUE(Reported("buy_snack"));

    SetMoney(100);
    BoxBase& second = *LooseBoxes()[1];
    second.Interact();
    // Picking the box up gives its spot back at once, and the next purchase lands on that same
    // second spot.
    EXPECT_EQ(std::ranges::count(Shop().GetOccupiedBoxes(), &second), 0);
    Shop().BuyPcComponent(&Model(Mouse));
    EXPECT_EQ(LooseBoxes().back()->Object().Position(), spots[1]->Position());

    ThrowAway();
    // The spot now belongs to a newer box. Taking the old box a second time must not free it
    // again, or two boxes would end up in one place.
    second.Interact();
    Shop().BuyPcComponent(&Model(Mouse));
    EXPECT_EQ(TakeToast(), Text("Text_NoSpaceForBox_Key"));
}

TEST_F(Purchases, OffersAreListedByStarsAndTheTopOneIsFoundForTheTutorial) {
    PCComponentConfig twin = Model(Monitor, 2);
    twin.name = "Twin";
    Load([&](engine::Scene& scene) {
        content::BuildClubScene(scene);
        // The twin has the same type and stars as the model listed last. It stands before that
        // model here and must stay before it after sorting, while the five-star model moves to the
        // end.
        scene.Find<OnlineShopManager>()->_allPcConfigs = {&Model(Monitor, 5), &twin, &Model(Monitor, 2)};
    });
    Step();

    std::vector<const PCComponentConfig*> listed;
    for (const auto& [row, model] : Shop().PcOfferCategories()) {
        listed.push_back(model);
    }
    EXPECT_EQ(listed, (std::vector<const PCComponentConfig*>{&twin, &Model(Monitor, 2), &Model(Monitor, 5)}));

    EXPECT_EQ(Shop().GetPcOfferBuyButtonImage(Monitor, 2)->Object().Name(), "Buy Twin");
    EXPECT_EQ(Shop().GetProductOfferBuyButtonImage(&Snack())->Object().Name(), "Buy " + Snack().name);
    // A missing star rating gives null silently, whereas a type without any offer also warns,
    // which is the single warning expected below.
    EXPECT_FALSE(Shop().GetPcOfferBuyButtonImage(Monitor, 1));
    EXPECT_FALSE(Shop().GetPcOfferBuyButtonImage(Chair, 5));
    EXPECT_EQ(log.warnings, std::vector<std::string>{"PC component 'Chair' not found"});
}

} // namespace
