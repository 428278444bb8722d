/*
 * Takes single customers through the turns a visit can take: ordering and being served, the
 * dialogue at the desk, a hit at various moments, and running off without paying. The helpers of
 * the base fixture bring a customer to the wanted stage, and the tests then act as the player and
 * look at state, money, notices, sounds and logged events. Several checks depend on time windows,
 * with one look just before an event is due and one just after it.
 */
#include "content/catalogue/Products.h"
#include "content/catalogue/Sounds.h"
#include "engine/ui/Label.h"
#include "game/club/Table.h"
#include "game/customers/ClientReservationUI.h"
#include "game/customers/EvadeState.h"
#include "game/customers/PaymentState.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/Skin.h"
#include "game/goods/BoxController.h"
#include "game/goods/ShelfContainer.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/UITargetIndicator.h"
#include "tests/game/customers/VisitTest.h"
#include "tests/support/Feedback.h"

namespace {

using namespace game;
namespace sounds = content::sounds;

class CustomerTest : public support::VisitTest {
protected:
    // Fills the container directly and then interacts with it, so that a tray can be fetched
    // without stocking a shelf first.
    void FetchTray(const ProductData* product) {
        The<ShelfContainer>().AddProduct(product, false);
        The<ShelfContainer>().ResetPlacementCounter();
        The<ShelfContainer>().Interact();
    }
};

TEST_F(CustomerTest, PlaysOrdersAndIsBilledForWhatWasServed) {
    CustomerNPC& customer = Seated(20);
    EXPECT_TRUE(FirstTable().IsOccupied);
    // The order comes between 4.8 and 5.2 seconds after the customer starts to play.
    Wait(4.8f);
    EXPECT_FALSE(customer.CanInteract());
    Wait(0.4f);
    const ProductData* order = customer.PlayGameState().PendingRequest();
    ASSERT_TRUE(order);

    customer.Interact();
    EXPECT_TRUE(Notices("Text_CustomerWantsOrder_Key"));
    // Picks a product that is sure to be the wrong one: the second if the first was ordered,
    // otherwise the first.
    FetchTray(content::AllProducts()[order == content::AllProducts()[0] ? 1 : 0]);
    customer.Interact();
    EXPECT_TRUE(Notices("Text_CustomerWrongOrder_Key"));
    // The wrong tray has to leave the hand before the right one is fetched.
    The<BoxController>().Place();
    FetchTray(order);
    customer.Interact();
    EXPECT_FALSE(customer.CanInteract());
    EXPECT_NEAR(customer.CalculateTotalAmount(), customer.GameTimeCost() + order->GetSellingPrice(), 1e-4f);

    // A hit on a seated customer must not cut the visit short: the customer still goes on to pay.
    customer.TakeDamage();
    ASSERT_TRUE(Enters(customer, "PaymentState", 16));
    EXPECT_FALSE(Notices("Text_ClientDidNotReceiveOrder_Key"));
    EXPECT_FALSE(FirstTable().IsOccupied);
    EXPECT_TRUE(FirstTable().HasGarbage());
    customer.TakeDamage();
    EXPECT_FALSE(customer.IsDead());
}

TEST_F(CustomerTest, DialogueMakesAnOfferOnlyWhileATableIsFree) {
    CustomerNPC& customer = AtTheDesk(60);
    // Held by reference, so each later check reads the text of the dialogue that is open at that
    // moment.
    const std::string& text = The<ClientReservationUI>()._clientDescriptionText->Text();
    customer.Interact();
    EXPECT_TRUE(text.ends_with(fmt::format(".\nI'd like <color=green>PC-1</color> for <color=green>1 h 0 min</color> "
                                           "and I'll pay <color=green>{:.2f}$</color>",
                                           FirstTable().PC().TotalHourlyRate())))
        << text;
    Tap("DeclineReservation");

    // Marking the table as taken by hand saves seating a second customer.
    FirstTable().IsOccupied = true;
    customer.Interact();
    EXPECT_TRUE(Notices("Text_NoFreeTable_Key"));
    // The offer starts on a new line, as the text above shows, so a text without a line break
    // contains no offer.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_FALSE(CanTap("AcceptReservation"));
}

TEST_F(CustomerTest, DialogueClicksOnceForARefusalAndTwiceForATable) {
    CustomerNPC& customer = AtTheDesk();
    const support::Feedback feedback;
    for (const char* answer : {"DeclineReservation", "AcceptReservation"}) {
        // Checked at the start of both turns, so the second one shows that the refusal logged
        // nothing.
        EXPECT_FALSE(AnalyticsEventLogger::HasEventBeenLogged("accept_visitor"));
        customer.Interact();
        Tap(answer);
        Wait(0.3f);
    }
    EXPECT_TRUE(AnalyticsEventLogger::HasEventBeenLogged("accept_visitor"));
    // Each answer opens with its own sound. The refusal adds one click and the acceptance two, yet
    // there are only two pulses for the three clicks.
    EXPECT_EQ(feedback.sounds, (std::vector{sounds::RESERVATION_OPEN, sounds::CLICK, sounds::RESERVATION_OPEN,
                                            sounds::CLICK, sounds::CLICK}));
    EXPECT_EQ(feedback.pulses, std::vector(2, engine::HapticPreset::LightImpact));
}

TEST_F(CustomerTest, DialogueTypesLettersSinglyAndHighlightsWhole) {
    auto& dialogue = The<ClientReservationUI>();
    std::vector<std::string> stages;
    engine::Label& label = *dialogue._clientDescriptionText;
    // Starting from a text that isn't empty makes the clearing visible as the first stage.
    label.SetText("old");
    label.OnTextChanged.Add(&dialogue, [&] { stages.push_back(label.Text()); });
    dialogue.StartRoutine(dialogue.TypeText("Да<color=green>5 ч</color>!"));
    Wait(1);
    // The Cyrillic letters take two bytes each in UTF-8, so typing byte by byte would give broken
    // stages in between. The highlighted part comes in one piece with its tags, which never show
    // half typed.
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
    EXPECT_FALSE(AnalyticsEventLogger::HasEventBeenLogged("hit_non_payer"));
    ASSERT_TRUE(Leaves(customer));

    // Placing and spawning the same customer again stands in for its next visit.
    customer.Place(customer.exitPos, customer.exitPos);
    customer.Spawn();
    ASSERT_TRUE(Waits(customer));
    // Patience rests while a dialogue is open. If the hit left it resting, this visit would never
    // time out, whereas a customer normally gives up after about 20 seconds.
    EXPECT_TRUE(Enters(customer, "ExitState", 21));
}

TEST_F(CustomerTest, CaughtRunawayPaysOnceAndComesBackOnItsFeet) {
    CustomerNPC& customer = Runaway();
    // Worked out before the hit, while the bill is still open; the second hit must not add it
    // again.
    const float paid = Money() + customer.CalculateTotalAmount();
    EXPECT_TRUE(EvadeState::IsActive);
    customer.TakeDamage();
    customer.TakeDamage();
    EXPECT_FLOAT_EQ(Money(), paid);
    EXPECT_TRUE(AnalyticsEventLogger::HasEventBeenLogged("hit_non_payer"));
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
    // A customer still lying from the last hit would have its head near the floor.
    EXPECT_GT(customer.Skin->Object().FindChild("Head")->Position().y, 1);
}

TEST_F(CustomerTest, OnlyOneRunsAtATimeAndAReloadEndsTheChase) {
    CustomerNPC& tempted = Seated(10);
    // With this chance the customer would be sure to run at the end of its ten minutes. It goes to
    // pay only because another is already running by then.
    tempted.Skin->_evadeChance = 1;
    CustomerNPC& runaway = Arrive();
    Wait(9);
    runaway.ChangeState(runaway.EvadeState());
    EXPECT_TRUE(Enters(tempted, "PaymentState", 2));

    // The flag is static and so outlives the scene. If a reload did not clear it, nobody could run
    // off in the next one.
    App().RequestReload();
    Step();
    EXPECT_FALSE(EvadeState::IsActive);
}

} // namespace
