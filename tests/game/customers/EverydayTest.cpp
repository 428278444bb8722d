/*
 * Plays through the ordinary events of a club, such as queueing, losing patience, paying, running
 * off, sweeping and walking the street, once at normal speed and once at five times that.
 * Durations are written in game seconds and go through Real, so the same limits must hold at both
 * speeds. Customers come from the base fixture's helpers. Tools are taken from their stands before
 * use, and the player's position is set where the aim matters.
 */
#include "content/world/Layout.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/club/Garbage.h"
#include "game/core/InstrumentHolder.h"
#include "game/core/OpenCloseClub.h"
#include "game/core/PlayerController.h"
#include "game/customers/ClientUI.h"
#include "game/customers/EvadeState.h"
#include "game/customers/QueueManager.h"
#include "game/customers/QueueSlot.h"
#include "game/customers/ReservationState.h"
#include "game/customers/ResidentNPC.h"
#include "game/customers/Skin.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/payment/CheckoutManager.h"
#include "tests/game/customers/VisitTest.h"

#include <algorithm>

namespace {

using namespace game;

/// What happens in a club every day, at the time scale that is the parameter.
class EverydayTest : public support::VisitTest, public testing::WithParamInterface<int> {
protected:
    // The base launches the club and fits out its table before the speed changes, so the scale
    // applies only to what the test does afterwards.
    void SetUp() override {
        VisitTest::SetUp();
        engine::Time::SetScale(static_cast<float>(GetParam()));
    }

    // Turns game seconds into the seconds that waiting takes: 12 game seconds are 12 at scale 1
    // and 2.4 at scale 5.
    static float Real(float gameSeconds) { return gameSeconds / engine::Time::Scale(); }

    void TakeToolFrom(std::string_view stand) {
        Scene().FindObject(stand)->Get<InstrumentHolder>().Interact();
        Wait(Real(1.2f));
    }
};

TEST_P(EverydayTest, AClosedClubAndAFullQueueTurnPeopleAway) {
    OpenCloseClub::State = false;
    CustomerNPC& shutOut = Arrive();
    // The short limit shows that the customer is turned away on arrival, not after a walk to the
    // desk.
    EXPECT_TRUE(Enters(shutOut, "ExitState", 0.1f));
    EXPECT_TRUE(Leaves(shutOut));

    OpenCloseClub::State = true;
    // Customers take their place as soon as they are spawned, so one arrival per slot fills the
    // queue and the next finds none left.
    for (std::size_t place = 0; place < The<QueueManager>()._pcQueueSlots.size(); ++place) {
        EXPECT_TRUE(Enters(Arrive(), "ReservationState", 0.1f));
    }
    EXPECT_TRUE(Enters(Arrive(), "ExitState", 0.1f));
}

TEST_P(EverydayTest, PatienceRestsDuringTheDialogueAndThenEndsInAnger) {
    CustomerNPC& first = AtTheDesk();
    CustomerNPC& second = Arrive();
    // 12 seconds of waiting, 30 of dialogue and 7.5 more leave the customer still patient, and one
    // further second ends it. Patience therefore lasts about 20 seconds, and the 30 don't count.
    Wait(Real(12));
    first.Interact();
    Wait(Real(30));
    Tap("DeclineReservation");
    EXPECT_FALSE(Enters(first, "ExitState", Real(7.5f)));
    // Only the head of the queue can be served, and the first customer still stands there.
    EXPECT_FALSE(second.CanInteract());
    EXPECT_TRUE(Enters(first, "ExitState", Real(1)));

    Wait(Real(1));
    EXPECT_TRUE(first.ClientUI()._requestIcon->GetSprite() == first.ReservationState()._angryIcon);
    EXPECT_EQ(first.ClientUI()._canvasRequest->Alpha(), 1);
    ASSERT_TRUE(Waits(second));
    const engine::Vec3 desk = The<QueueManager>()._pcQueueSlots.front()->Object().Position();
    EXPECT_TRUE(support::Near(second.Object().Position(), desk, 0.2f));
    EXPECT_TRUE(Leaves(first));
}

TEST_P(EverydayTest, AMissedRunawayTakesTheBillAlongAndSlowsDownAgain) {
    const float money = Money();
    CustomerNPC& customer = Runaway();
    EXPECT_TRUE(Notices("Text_CustomerEscapingWithoutPaying_Key"));
    const float runningSpeed = customer.Agent->Speed;
    ASSERT_TRUE(Leaves(customer));
    EXPECT_TRUE(Notices("Text_CustomerEscapedWithoutPaying_Key"));
    EXPECT_EQ(Money(), money);
    // Running adds 1 to the speed. It has to be taken off again on leaving, or the customer would
    // come back too fast for its next visit.
    EXPECT_FLOAT_EQ(customer.Agent->Speed, runningSpeed - 1);
    EXPECT_FALSE(EvadeState::IsActive);
}

TEST_P(EverydayTest, TheBatCollectsARunawaysBill) {
    The<PlayerController>().Object().SetPose({content::layout::DOOR_X + 0.5f, 0, 1.7f}, engine::FromEuler({0, -32, 0}));
    TakeToolFrom("Bat stand");
    CustomerNPC& customer = Runaway();
    // The bill is read while the customer is still running, since the hit settles it.
    const float paid = Money() + customer.CalculateTotalAmount();
    // The way to the door leads at the player, who stands just inside it.
    ASSERT_TRUE(
        WaitUntil([&] { return glm::distance(engine::Flattened(Ahead(2)), customer.Object().Position()) < 1; }));
    Tap("Interact", Real(0.5f));
    EXPECT_TRUE(customer.IsDead());
    EXPECT_FLOAT_EQ(Money(), paid);
}

TEST_P(EverydayTest, TooMuchChangeIsLostAndNobodyPaysTwiceWhoeverJoinsBehind) {
    CustomerNPC& first = OffToPay(false);
    ASSERT_TRUE(Waits(first));
    const float money = Money();
    first.Interact();
    // The second customer joins while the first one's payment is open, which must not make the
    // first ready to be served again.
    CustomerNPC& second = OffToPay(true);
    Wait(Real(1));
    EXPECT_FALSE(first.CanInteract());

    // Handing out 100 in change closes the payment, but the player gains nothing from the bill and
    // loses nothing either.
    for (const char* key : {"Bill50", "Bill50", "CashOk"}) {
        Tap(key);
    }
    // The customer stays for between 2.7 and 3.2 seconds after the payment.
    EXPECT_FALSE(Enters(first, "ExitState", Real(2.7f))) << "the goodbye is the long one";
    EXPECT_TRUE(Enters(first, "ExitState", Real(0.5f)));
    // The payment is over, so a hit now must not collect the bill after all.
    first.TakeDamage();
    EXPECT_EQ(Money(), money);

    ASSERT_TRUE(Waits(second));
    second.Interact();
    // The second customer pays by card, so the cash panel of the first must not be reused.
    EXPECT_EQ(The<CheckoutManager>().ActivePanel(), &The<CardPaymaentPanel>());
}

TEST_P(EverydayTest, LitterIsSweptInASecond) {
    TakeToolFrom("Broom stand");
    const std::vector<Garbage*> pieces = Scene().FindAll<Garbage>();
    // The search also returns inactive pieces, so one that really lies on the floor has to be
    // picked.
    const auto onTheFloor =
        std::ranges::find_if(pieces, [](const Garbage* piece) { return piece->Object().IsActive(); });
    ASSERT_NE(onTheFloor, pieces.end());
    engine::SceneObject& litter = (*onTheFloor)->Object();
    // The collider's centre is taken off so that the collider, and not the object's origin, lands
    // in front of the player.
    litter.SetPosition(Ahead(1.5f) - litter.Get<engine::Collider>().Center());
    Wait(Real(0.2f));

    // Sweeping adds up over taps: 0.6 seconds is too little and 1.2 is enough.
    Tap("Interact", Real(0.6f));
    EXPECT_TRUE(litter.IsActive());
    Tap("Interact", Real(0.6f));
    EXPECT_FALSE(litter.IsActive());
}

TEST_P(EverydayTest, PedestriansWalkUpAndDownTheStreet) {
    Wait(Real(10));
    std::vector<ResidentNPC*> walkers = Scene().FindAll<ResidentNPC>();
    std::erase_if(walkers, [](const ResidentNPC* npc) { return !npc->Object().IsActive(); });
    ASSERT_EQ(walkers.size(), 5U);

    // Time for the longest way there and back: whoever stops at a far end passes the club only once.
    std::vector<int> passes(walkers.size());
    std::vector<bool> wasWest;
    for (int second = 0; second < 100; ++second) {
        std::vector<bool> isWest;
        for (const ResidentNPC* walker : walkers) {
            isWest.push_back(walker->Object().Position().x < 0);
        }
        // Still empty in the first round, so that round only records the sides. After it, each
        // change of side counts as one pass, and the walker must be in its walking animation at
        // that moment.
        for (std::size_t index = 0; index < wasWest.size(); ++index) {
            if (isWest[index] != wasWest[index]) {
                ++passes[index];
                EXPECT_TRUE(walkers[index]->Skin->Animator->GetBool("Walk"));
            }
        }
        wasWest = isWest;
        Wait(Real(1));
    }
    // Two passes of the slowest walker mean that everyone went past the club and came back.
    EXPECT_GE(std::ranges::min(passes), 2);
    EXPECT_TRUE(log.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(AtSpeed, EverydayTest, testing::Values(1, 5), testing::PrintToStringParamName());

} // namespace
