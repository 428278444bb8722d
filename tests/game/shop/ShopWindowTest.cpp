/*
 * Drives the shop window as a player would: sit down at the admin computer, tap tabs and offers,
 * turn the wheel, close the shop. Enter uses the computer and waits until the flight to the seat
 * is over, and Buttons then lists what can really be reached at that moment. Most checks compare
 * this list, since a button that exists may still be covered, scrolled away or locked. The
 * tutorial's locks are set by hand here, without running the tutorial.
 */
#include "content/world/Layout.h"
#include "engine/device/Screen.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiQueries.h"
#include "game/core/PlayerController.h"
#include "game/shop/AdminPC.h"
#include "game/shop/OnlineShopManager.h"
#include "game/shop/OnlineShopView.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/OnlineShopProductStep.h"
#include "tests/game/goods/GoodsTest.h"

using namespace engine;
using namespace game;
using enum game::PCComponentConfig::ComponentType;
using support::Near;

namespace {

class ShopWindow : public support::GoodsTest {
protected:
    using Names = std::set<std::string>;

    void Enter() {
        The<AdminPC>().Interact();
        Wait(FLIGHT);
    }
    Names Buttons() {
        // One frame lets tabs and layout take effect before the controls are collected.
        Step();
        Names names;
        for (const SceneObject* control : ReachableControls(Scene())) {
            // The lists themselves count as controls because they take drags, so they are left out
            // to keep only the buttons.
            if (!control->Find<ScrollView>()) {
                names.insert(control->Name());
            }
        }
        return names;
    }
    static std::string Buy(const DataAsset& asset) { return "Buy " + asset.name; }
    Vec3 PlayerPosition() { return The<PlayerController>().Object().Position(); }
};

TEST_F(ShopWindow, SeatsThePlayerSellsAndSendsThemBack) {
    // With a box in hand the computer must not open the shop. Once the box is thrown away, the
    // same call works.
    Drop(Cola()).Interact();
    Enter();
    EXPECT_FALSE(The<OnlineShopView>().IsShowing());
    ThrowAway();

    Enter();
    EXPECT_TRUE(Near(PlayerPosition(), content::layout::SHOP_ENTER.position));
    EXPECT_FALSE(CanTap("Interact"));
    const float before = Money();
    Tap(Buy(Model(Case)));
    EXPECT_EQ(Money(), before - Model(Case).Price());
    // The balance on the screen has two decimals, so it is compared with the money formatted in
    // the same way.
    EXPECT_TRUE(Shows(Culture::Fixed(Money(), 2) + "$"));

    Tap("Close shop");
    Wait(FLIGHT);
    EXPECT_TRUE(Near(PlayerPosition(), content::layout::SHOP_EXIT.position, 0.1f));
    EXPECT_TRUE(CanTap("Interact"));
    EXPECT_FALSE(CanTap("Close shop"));
}

TEST_F(ShopWindow, RemembersItsTabsAndRewindsOnlyTheMonitors) {
    const OnlineShopManager& shop = The<OnlineShopManager>();
    Enter();
    // A normalized position of 1 is the top of a list and 0 is its bottom. Both lists are left at
    // the bottom so that the next visit shows which of them goes back up.
    shop.caseCategory().ScrollRect->SetNormalizedPosition(0);
    Tap("Monitor tab");
    Step();
    shop.monitorCategory().ScrollRect->SetNormalizedPosition(0);
    Tap("Products tab");
    EXPECT_TRUE(Buttons().contains(Buy(Cola())));
    EXPECT_FALSE(CanTap("Monitor tab"));
    Tap("Close shop");
    Wait(FLIGHT);

    Enter();
    Tap("Pc Components tab");
    // The first monitor can be reached again, so this list went back to its top and its tab is
    // still the chosen one.
    EXPECT_TRUE(Buttons().contains(Buy(Model(Monitor))));
    Tap("Case tab");
    // Offers are sorted by stars, so the five-star case lies at the bottom and is reachable only
    // if this list kept its position.
    EXPECT_TRUE(Buttons().contains(Buy(Model(Case, 5))));
    EXPECT_FALSE(CanTap(Buy(Model(Monitor))));
}

TEST_F(ShopWindow, TheWheelScrollsTheListUnderThePointer) {
    Enter();
    const ScrollView& cases = *The<OnlineShopManager>().caseCategory().ScrollRect;
    const auto wheel = [&](const SceneObject& over) {
        Step({WheelEvent{over.Get<Rectangle>().ScreenBounds().Centre(), {0, -1}}});
        Wait(0.5f);
    };
    // The pointer is on a tab outside the list, so the same wheel turn must leave the list at its
    // top.
    wheel(*Scene().FindObject("Monitor tab"));
    EXPECT_EQ(cases.NormalizedPosition(), 1);
    wheel(cases.Object());
    EXPECT_LT(cases.NormalizedPosition(), 1);
}

TEST_F(ShopWindow, ObeysTheTutorialsLocks) {
    OnlineShopView& view = The<OnlineShopView>();
    Enter();
    Scene().FindObject("BlockOffers")->SetActive(true);
    // The monitor category is on the allowed list as well, yet its tab stays out of reach while
    // the Pc Components tab is not allowed.
    view.SetAllowedCategories({"Products"}, {"Drinks", "Monitor"});
    EXPECT_EQ(Buttons(), (Names{"Products tab", "Close shop"}));
    Tap("Products tab");
    EXPECT_EQ(Buttons(), (Names{"Products tab", "Drinks tab", "Close shop"}));

    // While this step is active, closing is refused and the instructor says why, so the view must
    // still be showing after the tap.
    OnlineShopProductStep::IsActive = true;
    Tap("Close shop");
    EXPECT_TRUE(view.IsShowing());
    EXPECT_TRUE(
        WaitUntil([&] { return The<InstructorUI>()._descriptionText->Text() == Text("Text_Tutrorial_34"); }, 5));

    view.SetAllCategoriesAllowed();
    EXPECT_TRUE(CanTap("Pc Components tab") && CanTap("Snacks tab"));
    Scene().FindObject("BlockOffers")->SetActive(false);
    Scene().FindObject("BlockAllButTopOffer")->SetActive(true);
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
        engine::Screen::Current().Resize(size);
        // Only the top offer may be left open. The cover has to fit around that button on a narrow
        // and on a wide screen alike.
        EXPECT_EQ(Buttons(), Names{Buy(Cola())}) << size.x;
    }
}

TEST_F(ShopWindow, RowsShowTheirModelInTheCurrentLanguage) {
    Launch(Tutorial::Completed, "de_DE.UTF-8");
    Enter();
    const PCComponentConfig& model = Model(Case);
    // The expected texts are looked up anew at each call, so the second call compares the open
    // rows with the new language, without the shop being reopened.
    const auto expectRow = [&] {
        for (const std::string& text :
             {model.Name(), model.DescriptionInfo(), model.Review()[1].Text(), "$" + Culture::General(model.Price()),
              Culture::General(model.HourlyRate()) + "$/" + Text("Text_H_Key")}) {
            EXPECT_TRUE(Shows(text)) << text;
        }
    };
    expectRow();
    LocalizationManager::SetLanguage(1);
    expectRow();

    Tap("Products tab");
    Step();
    EXPECT_TRUE(Shows(Cola().DescriptionInfo()));
    EXPECT_TRUE(Shows("$" + Culture::General(Cola().GetSellingPrice())));
}

} // namespace
