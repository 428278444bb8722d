/*
 * Exercises the hand that carries a box: which buttons it offers, how it throws, sways and sells,
 * and what happens at the trash cart. A box goes through stages, from flying to the hand to being
 * held and then thrown, sold, installed or trashed, and the tests act in the middle of them to see
 * that a box can't be used twice. Boxes that may be destroyed are held through Ref, which turns
 * false once they are gone.
 */
#include "engine/audio/Speakers.h"
#include "engine/render/Outline.h"
#include "engine/scene/Time.h"
#include "game/core/PlayerController.h"
#include "game/goods/TrashCart.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/goods/GoodsTest.h"

using namespace engine;
using namespace game;
using support::Near;

namespace {

class BoxHand : public support::GoodsTest {
protected:
    // Initialised when the fixture is built, before SetUp launches the club, so it must not depend
    // on anything in the scene.
    const PCComponentConfig& monitor = Model(ComponentType::Monitor);

    // Steps once so that the buttons catch up with the last action, then joins the names of those
    // that can be tapped. An exact match therefore also rules out extra buttons.
    std::string Buttons() {
        Step();
        std::string shown;
        for (const char* name : {"Open", "Close", "Sell"}) {
            shown += CanTap(name) ? name : "";
        }
        return shown;
    }
};

TEST_F(BoxHand, OffersTheButtonsThatFitTheBox) {
    Drop(Cola()).Interact();
    EXPECT_EQ(Buttons(), "Open");
    Tap("Open");
    EXPECT_EQ(Buttons(), "Close");
    Tap("Close");
    EXPECT_EQ(Buttons(), "Open");
    ThrowAway();
    EXPECT_EQ(Buttons(), "");

    BoxBase& component = CarryOpen(monitor);
    EXPECT_EQ(Buttons(), "Sell");
    ThrowAway();
    // A component can't be sold while the tutorial is still running, so its box offers nothing.
    TutorialManager::IsTutorialCompleted = false;
    component.Interact();
    EXPECT_EQ(Buttons(), "");

    for (const char* event :
         {"pick_up_product_box", "open_product_box", "pick_up_pc_component_box", "open_component_box"}) {
        EXPECT_TRUE(Reported(event)) << event;
    }
}

TEST_F(BoxHand, ThrowsOnlyWhatHasArrivedAndTakesOneBoxAtATime) {
    BoxProducts& box = CarryOpen(Cola());
    const SceneObject& product = *box.Contanier->Object().Children().front();
    Drop(monitor).Interact();
    // The box is still on its way to the hand. Neither the second box nor this throw may change
    // what is held.
    Hand().Throw(true);
    EXPECT_EQ(Hand().Box(), &box);
    EXPECT_EQ(product.Layer(), ON_HAND_LAYER);

    ThrowAway();
    Wait(2);
    const SceneObject& player = The<PlayerController>().Object();
    EXPECT_FALSE(Hand().HasBox());
    EXPECT_EQ(product.Layer(), DEFAULT_LAYER);
    // In the player's own space z points ahead, so the box has to lie in front and, by the next
    // check, near the floor.
    EXPECT_GT(player.ToLocal(box.Object().Position()).z, 1);
    EXPECT_LT(box.Object().Position().y, 0.7f);

    box.Interact();
    // A box thrown while open is still open when it is picked up again.
    EXPECT_EQ(Buttons(), "Close");
}

TEST_F(BoxHand, SellsAComponentForItsPriceOnceConfirmed) {
    const float before = Money();
    const Ref<BoxBase> box = CarryOpen(monitor);
    Tap("Sell");
    Tap("Cancel sale");
    EXPECT_EQ(Money(), before);

    std::string order;
    // Both listeners write to one string, so the check covers the order too: the sale is reported
    // before the box is destroyed.
    Hand().OnPcComponentSale.Add(&log, [&] { order += "sale "; });
    Hand().OnBoxDestroy.Add(&log, [&] { order += "destroy"; });
    Tap("Sell");
    Wait(0.3f);
    EXPECT_TRUE(Shows(monitor.Name() + " " + Text("Text_Component_Key") + "?"));
    Tap("Confirm sale");
    Wait(0.3f);
    EXPECT_EQ(Money(), before + monitor.Price());
    EXPECT_EQ(order, "sale destroy");
    EXPECT_EQ(Buttons(), "");
    EXPECT_FALSE(box);
}

// The question of the sale stays open while its box leaves the hand in four ways. Confirming
// afterwards must not pay for a box the player no longer holds.
TEST_F(BoxHand, ASaleIsVoidOnceItsBoxIsGone) {
    const float before = Money();
    const std::pair<const char*, Action> partings[] = {
        {"installed", [&] { Table(1).Interact(); }},
        {"thrown", [&] { ThrowAway(); }},
        {"swapped", [&] { ThrowAway(), CarryOpen(monitor); }},
        {"trashed", [&] { The<TrashCart>().Interact(); }},
    };
    for (const auto& [name, part] : partings) {
        CarryOpen(monitor);
        Tap("Sell");
        part();
        Tap("Confirm sale");
        EXPECT_EQ(Money(), before) << name;
        // The swapped case leaves a box in the hand, which would get in the way of the next turn.
        ThrowAway();
    }
}

TEST_F(BoxHand, SwayFollowsTheShortTurnSettlesAndSurvivesAStoppedClock) {
    SceneObject& player = The<PlayerController>().Object();
    // From 350 to 10 degrees is 20 the short way and 340 the long way, which would push the box to
    // the other side.
    player.SetEuler({0, 350, 0});
    const SceneObject& box = CarryOpen(Cola()).Object();
    Wait(FLIGHT);

    player.SetEuler({0, 10, 0});
    Step();
    // 20 degrees in a frame, at a hundredth of the strength, and a quarter of the way there.
    EXPECT_TRUE(Near(box.LocalPosition(), {0.01f * 1200 * 0.01f * 0.25f, 0, 0}));

    const Vec3 swayed = box.LocalPosition();
    // With the clock stopped the frame time is zero, and a turning rate divided by it would spoil
    // the position for good.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(box.LocalPosition(), swayed);
    Time::SetScale(1);
    Wait(3);
    EXPECT_TRUE(Near(box.LocalPosition(), Vec3(0)));
    EXPECT_LT(AngleBetween(box.Forward(), Hand().Object().Forward()), 0.1f);
}

TEST_F(BoxHand, ATrashedBoxIsUsedUpAtOnceEvenOnItsWayIntoTheHand) {
    TrashCart& cart = The<TrashCart>();
    int trashed = 0;
    int destroyed = 0;
    std::vector<AudioClip> sounds;
    cart.onTrashed.Add(&log, [&] { ++trashed; });
    TrashCart::OnBoxDestroy.Add(&log, [&](BoxBase&) { ++destroyed; });
    const Ref<BoxBase> next = Drop(Cola(), FREE_FLOOR + RIGHT);
    const Ref<BoxBase> box = CarryOpen(monitor);
    // Added after the box was picked up, so that only the sounds of the cart are recorded.
    Speakers::Current().OnPlay.Add(&log, [&](AudioClip clip) { sounds.push_back(clip); });

    // The box is handed over while it still flies to the hand. It no longer counts as loose,
    // though its object exists until the cart is done with it.
    cart.Interact();
    EXPECT_EQ(Buttons(), "");
    EXPECT_EQ(LooseBoxes(), std::vector<BoxBase*>{next});
    Wait(FLIGHT);
    // Each of these would use the box again or take another one. None may have an effect while the
    // trashed box is still in the hand.
    cart.Interact();
    Table(1).Interact();
    Hand().Throw(true);
    next->Interact();
    EXPECT_EQ(trashed, 1);
    EXPECT_FALSE(Table(1).PC().IsWorking());
    EXPECT_EQ(Hand().Box(), box.Get());

    // The box reaches the cart before it is destroyed, so for a moment it lies there and still
    // exists.
    Wait(1.6f);
    EXPECT_TRUE(Near(box->Object().Position(), cart._trashPos->Position()));
    EXPECT_EQ(destroyed, 0);
    Wait(0.5f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(box || Hand().HasBox());
    EXPECT_EQ(sounds, (std::vector{cart._throwSfx, cart._trashSfx}));

    next->Interact();
    Wait(1);
    EXPECT_TRUE(next && Hand().HasUsableBox());
}

TEST_F(BoxHand, TheCartGoesDarkThoughTheBoxWasSoldInFrontOfIt) {
    TrashCart& cart = The<TrashCart>();
    CarryOpen(monitor);
    cart.OnRay(true);
    EXPECT_TRUE(cart.Object().Get<Outline>().IsEnabled());
    Hand().Sell();
    // The sale has emptied the hand by now. The outline must go out all the same, or it would stay
    // lit.
    cart.OnRay(false);
    EXPECT_FALSE(cart.Object().Get<Outline>().IsEnabled());
}

TEST_F(BoxHand, TheCartTakesNoTrayAndATrashedBoxStocksNoShelf) {
    Stock(Shelf(0), Cola(), 1);
    Shelf(0).Interact();
    The<TrashCart>().Interact();
    EXPECT_TRUE(Hand().CanPlace());
    // Puts the tray back, so that the hand is free for the next box.
    Shelf(0).Interact();

    CarryOpen(Cola());
    The<TrashCart>().Interact();
    Shelf(1).Interact();
    EXPECT_EQ(Shelf(1).StockedQuantity(), 0);
    EXPECT_EQ(TakeToast(), "");
}

} // namespace
