#include "content/catalogue/Products.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/club/Table.h"
#include "game/core/OpenCloseClub.h"
#include "game/customers/ClientReservationUI.h"
#include "game/customers/EvadeState.h"
#include "game/customers/PaymentState.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/QueueManager.h"
#include "game/customers/QueueSlot.h"
#include "game/customers/Skin.h"
#include "game/goods/BoxController.h"
#include "game/goods/ShelfContainer.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/UITargetIndicator.h"
#include "tests/game/customers/VisitTest.h"

namespace {

using namespace game;

class CustomerTest : public support::VisitTest {
protected:
    bool Notices(std::string_view key) {
        return WaitUntil([&] { return Shows(LocalizationManager::GetTranslate(key)); }, 0.2f);
    }

    void FetchTray(const ProductData* product) {
        The<ShelfContainer>().AddProduct(product, false);
        The<ShelfContainer>().ResetPlacementCounter();
        The<ShelfContainer>().Interact();
    }

    CustomerNPC& Runaway() {
        CustomerNPC& customer = Seated(10);
        customer.Skin->_evadeChance = 1;
        EXPECT_TRUE(Enters(customer, "EvadeState"));
        return customer;
    }
};

TEST_F(CustomerTest, PlaysOrdersAndIsBilledForWhatWasServed) {
    CustomerNPC& customer = Seated(20);
    EXPECT_TRUE(FirstTable().IsOccupied);
    Wait(4.8f);
    EXPECT_FALSE(customer.CanInteract());
    Wait(0.4f);
    const ProductData* order = customer.PlayGameState().PendingRequest();
    ASSERT_TRUE(order);

    customer.Interact();
    EXPECT_TRUE(Notices("Text_CustomerWantsOrder_Key"));
    FetchTray(content::AllProducts()[order == content::AllProducts()[0] ? 1 : 0]);
    customer.Interact();
    EXPECT_TRUE(Notices("Text_CustomerWrongOrder_Key"));
    The<BoxController>().Place();
    FetchTray(order);
    customer.Interact();
    EXPECT_FALSE(customer.CanInteract());
    EXPECT_NEAR(customer.CalculateTotalAmount(), customer.GameTimeCost() + order->GetSellingPrice(), 1e-4f);

    customer.TakeDamage();
    ASSERT_TRUE(Enters(customer, "PaymentState", 16));
    EXPECT_FALSE(Notices("Text_ClientDidNotReceiveOrder_Key"));
    EXPECT_FALSE(FirstTable().IsOccupied);
    EXPECT_TRUE(FirstTable().HasGarbage());
    customer.TakeDamage();
    EXPECT_FALSE(customer.IsDead());
}

TEST_F(CustomerTest, TurnsAwayFromAClosedClubAndAFullQueue) {
    OpenCloseClub::State = false;
    EXPECT_TRUE(Enters(Arrive(), "ExitState", 0.1f));

    OpenCloseClub::State = true;
    for (std::size_t place = 0; place < The<QueueManager>()._pcQueueSlots.size(); ++place) {
        EXPECT_TRUE(Enters(Arrive(), "ReservationState", 0.1f));
    }
    EXPECT_TRUE(Enters(Arrive(), "ExitState", 0.1f));
}

TEST_F(CustomerTest, PatienceRestsDuringTheDialogueAndThenTheQueueMovesUp) {
    CustomerNPC& first = AtTheDesk();
    CustomerNPC& second = Arrive();
    Wait(12);
    first.Interact();
    Wait(30);
    Tap("DeclineReservation");
    EXPECT_FALSE(Enters(first, "ExitState", 7.5f));
    EXPECT_FALSE(second.CanInteract());
    EXPECT_TRUE(Enters(first, "ExitState", 1));

    engine::Time::SetScale(5);
    ASSERT_TRUE(Waits(second));
    EXPECT_TRUE(
        support::Near(second.Object().Position(), The<QueueManager>()._pcQueueSlots[0]->Object().Position(), 0.2f));
    EXPECT_TRUE(Leaves(first));
}

TEST_F(CustomerTest, DialogueMakesAnOfferOnlyWhileATableIsFree) {
    CustomerNPC& customer = AtTheDesk(60);
    const std::string& text = The<ClientReservationUI>()._clientDescriptionText->Text();
    customer.Interact();
    EXPECT_TRUE(text.ends_with(fmt::format(".\nI'd like <color=green>PC-1</color> for <color=green>1 h 0 min</color> "
                                           "and I'll pay <color=green>{:.2f}$</color>",
                                           FirstTable().PC().TotalHourlyRate())))
        << text;
    Tap("DeclineReservation");

    FirstTable().IsOccupied = true;
    customer.Interact();
    EXPECT_TRUE(Notices("Text_NoFreeTable_Key"));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_FALSE(CanTap("AcceptReservation"));
}

TEST_F(CustomerTest, DialogueTypesLettersSinglyAndHighlightsWhole) {
    auto& dialogue = The<ClientReservationUI>();
    std::vector<std::string> stages;
    engine::Label& label = *dialogue._clientDescriptionText;
    label.SetText("old");
    label.OnTextChanged.Add(&dialogue, [&] { stages.push_back(label.Text()); });
    dialogue.StartRoutine(dialogue.TypeText("Да<color=green>5 ч</color>!"));
    Wait(1);
    EXPECT_EQ(stages,
              (std::vector<std::string>{"", "Д", "Да", "Да<color=green>5 ч</color>", "Да<color=green>5 ч</color>!"}));
}

TEST_F(CustomerTest, HitDuringTheDialogueClosesItAndLeavesTheNextVisitImpatient) {
    CustomerNPC& customer = AtTheDesk();
    const float money = Money();
    customer.Interact();
    customer.TakeDamage();
    EXPECT_FALSE(CanTap("AcceptReservation"));
    EXPECT_EQ(Money(), money);
    ASSERT_TRUE(Leaves(customer));

    customer.Place(customer.exitPos, customer.exitPos);
    customer.Spawn();
    ASSERT_TRUE(Waits(customer));
    EXPECT_TRUE(Enters(customer, "ExitState", 21));
}

TEST_F(CustomerTest, CaughtRunawayPaysOnceAndComesBackOnItsFeet) {
    CustomerNPC& customer = Runaway();
    const float paid = Money() + customer.CalculateTotalAmount();
    EXPECT_TRUE(EvadeState::IsActive);
    customer.TakeDamage();
    customer.TakeDamage();
    EXPECT_FLOAT_EQ(Money(), paid);
    EXPECT_FALSE(EvadeState::IsActive);
    EXPECT_FALSE(The<UITargetIndicator>().Target());
    EXPECT_FALSE(Notices("Text_CustomerEscapedWithoutPaying_Key"));
    Wait(7.5f);
    EXPECT_TRUE(customer.Object().IsActive());
    Wait(0.5f);
    EXPECT_FALSE(customer.Object().IsActive());

    // The second between being placed for the next visit and being spawned.
    customer.Place(customer.exitPos, customer.exitPos);
    customer.TakeDamage();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Money(), paid);
    EXPECT_FALSE(customer.IsDead());
    EXPECT_GT(customer.Skin->Object().FindChild("Head")->Position().y, 1);
}

TEST_F(CustomerTest, MissedRunawayTakesTheBillAlongAndSlowsDownAgain) {
    const float money = Money();
    CustomerNPC& customer = Runaway();
    const float runningSpeed = customer.Agent->Speed;
    ASSERT_TRUE(Leaves(customer));
    EXPECT_TRUE(Notices("Text_CustomerEscapedWithoutPaying_Key"));
    EXPECT_EQ(Money(), money);
    EXPECT_FLOAT_EQ(customer.Agent->Speed, runningSpeed - 1);
    EXPECT_FALSE(EvadeState::IsActive);
}

TEST_F(CustomerTest, OnlyOneRunsAtATimeAndAReloadEndsTheChase) {
    CustomerNPC& tempted = Seated(10);
    tempted.Skin->_evadeChance = 1;
    CustomerNPC& runaway = Arrive();
    Wait(9);
    runaway.ChangeState(runaway.EvadeState());
    EXPECT_TRUE(Enters(tempted, "PaymentState", 2));

    App().RequestReload();
    Step();
    EXPECT_FALSE(EvadeState::IsActive);
}

} // namespace
