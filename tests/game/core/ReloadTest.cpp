/*
 * Restarts the scene during a payment and a chase, in the shop and in the tutorial, then checks
 * that nothing of the old scene still acts. Static state is the crux: some of it must be reset by
 * the reload, such as a chase under way, and some must outlive it, such as the sign. After each
 * restart the new scene has to work, which is shown by buying something in it.
 */
#include "game/core/GameManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/OpenCloseClub.h"
#include "game/core/PlayerController.h"
#include "game/customers/EvadeState.h"
#include "game/payment/CheckoutManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/shop/AdminPC.h"
#include "game/tutorial/OnlineShopPcComponentStep.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/customers/VisitTest.h"

#include "content/catalogue/Components.h"
#include "game/club/Table.h"
#include "game/goods/BoxSaveSystem.h"

namespace {

using namespace game;

/// Reloads the scene in the middle of something, and then sets off every notification that outlives a scene.
class Reload : public support::VisitTest {
protected:
    void Restart() {
        The<GameManager>().RestartScene();
        Wait(2);
        EXPECT_TRUE(The<PlayerController>().HasControl());
        EXPECT_TRUE(CanTap("Joystick"));
        EXPECT_FALSE(GameTimeManager::IsDayEnded);
        // A listener left behind by the old scene would be called here.
        LocalizationManager::OnLanguageChange.Raise();
    }

    void EnterShop() {
        The<AdminPC>().Interact();
        Wait(0.6f);
    }

    void ExpectThatTheShopSellsAndCloses() {
        const float money = Money();
        const PCComponentConfig& cheapest = content::ComponentOf(ComponentType::Case, 1);
        // Counted before the purchase, as boxes may already lie about.
        const std::size_t boxes = The<BoxSaveSystem>().LooseBoxes().size();
        EnterShop();
        Tap("Buy " + cheapest.name);
        Tap("Close shop");
        Wait(1);
        // Sets off the save signal as well, so that the errors checked below include any from its
        // listeners.
        Save();
        EXPECT_EQ(Money(), money - cheapest.Price());
        EXPECT_EQ(The<BoxSaveSystem>().LooseBoxes().size(), boxes + 1);
        EXPECT_TRUE(The<PlayerController>().HasControl());
        EXPECT_TRUE(log.errors.empty());
    }
};

TEST_F(Reload, DuringAPaymentAndAChaseEndsBothAndKeepsTheSign) {
    CustomerNPC& payer = OffToPay(false);
    ASSERT_TRUE(Waits(payer));
    CustomerNPC& runaway = Arrive();
    runaway.ChangeState(runaway.EvadeState());
    payer.Interact();
    Wait(0.6f);
    Tap("Bill50");
    Tap("CashOk");
    // Both must really be under way, or their absence after the restart would prove nothing.
    ASSERT_TRUE(The<CheckoutManager>().ActivePanel() && EvadeState::IsActive);
    OpenCloseClub::State = false;

    Restart();
    EXPECT_FALSE(The<CheckoutManager>().ActivePanel());
    EXPECT_FALSE(EvadeState::IsActive);
    EXPECT_FALSE(OpenCloseClub::State);
    EXPECT_TRUE(TutorialManager::IsTutorialCompleted);
    ExpectThatTheShopSellsAndCloses();
}

TEST_F(Reload, InTheShopSavesNothing) {
    EnterShop();
    Tap("Buy " + content::ComponentOf(ComponentType::Case, 1).name);

    Restart();
    // The shop was not closed after the purchase, and its box does not outlast the restart.
    EXPECT_TRUE(The<BoxSaveSystem>().LooseBoxes().empty());
    EXPECT_FALSE(FirstTable().PC().IsWorking());
    ExpectThatTheShopSellsAndCloses();
}

TEST_F(Reload, InTheTutorialsShopResumesTheLesson) {
    Save();
    // Written after the save, which would otherwise put the finished tutorial back.
    folder.Write("preferences.json", "{}");
    Launch(Tutorial::AsStored);
    Wait(1);
    EnterShop();
    Tap("Buy " + content::ComponentOf(ComponentType::Case, 1).name);
    ASSERT_TRUE(OnlineShopPcComponentStep::IsActive);

    Restart();
    EXPECT_FALSE(TutorialManager::IsTutorialCompleted);
    EnterShop();
    Tap("Monitor tab");
    Tap("Buy " + content::ComponentOf(ComponentType::Monitor, 1).name);
    EXPECT_EQ(OnlineShopPcComponentStep::CurrentTutorialType, OnlineShopPcComponentStep::TutorialType::BuyKeyboard);
    // The case bought before the restart and the monitor bought after it: here, the first purchase
    // is kept.
    EXPECT_EQ(The<BoxSaveSystem>().LooseBoxes().size(), 2U);
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
