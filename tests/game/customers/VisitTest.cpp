/*
 * Brings customers to a chosen stage of their visit for the tests built on this fixture. The steps
 * build on each other: arriving, waiting at the desk, being seated, running off. Going to pay is a
 * shortcut that skips the stay itself. The waiting helpers step the game until a condition holds
 * or time runs out and return which it was, so a caller has to check the result.
 */
#include "tests/game/customers/VisitTest.h"

#include "content/catalogue/Components.h"
#include "content/templates/People.h"
#include "content/world/Layout.h"
#include "game/club/Table.h"
#include "game/club/TableManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/MoneyManager.h"
#include "game/customers/CustomerNPCManager.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/ReservationState.h"
#include "game/customers/Skin.h"
#include "game/presentation/LocalizationManager.h"

namespace support {

using namespace game;

void VisitTest::SetUp() {
    // The flag is static and is set before the launch, so that the club starts with its day over
    // and sends no customers of its own.
    GameTimeManager::IsDayEnded = true;
    Launch();
    // The monitor is the part the first table still needs before it can be booked.
    FirstTable().PC().AddConfig(&content::ComponentOf(ComponentType::Monitor, 1), [] {});
}

CustomerNPC& VisitTest::Arrive(int minutes) {
    auto& customer = Scene().GetInjector().Instantiate<CustomerNPC>(content::BuildCustomer);
    customer.ReservationState()._gameTimeSettings = {GameTimeType::Value, minutes};
    customer.Place(content::layout::ENTRANCE, content::layout::ENTRANCE);
    customer.Spawn();
    // The skin exists only once the customer is spawned, so this can't be set earlier. Zero keeps
    // the customer honest.
    customer.Skin->_evadeChance = 0;
    return customer;
}

CustomerNPC& VisitTest::AtTheDesk(int minutes) {
    CustomerNPC& customer = Arrive(minutes);
    // An ASSERT would return without a value and so can't be used in a function that returns a
    // reference. On failure the test goes on with a customer who isn't ready.
    EXPECT_TRUE(Waits(customer));
    return customer;
}

CustomerNPC& VisitTest::Seated(int minutes) {
    CustomerNPC& customer = AtTheDesk(minutes);
    customer.Interact();
    Tap("AcceptReservation");
    EXPECT_TRUE(WaitUntil([&] { return customer.PlayGameState().IsPlaying(); }));
    return customer;
}

CustomerNPC& VisitTest::Runaway() {
    CustomerNPC& customer = Seated(10);
    // Set while the customer plays, before its time is up and the choice between paying and
    // running is made.
    customer.Skin->_evadeChance = 1;
    EXPECT_TRUE(Enters(customer, "EvadeState"));
    return customer;
}

CustomerNPC& VisitTest::OffToPay(bool byCard) {
    CustomerNPC& customer = Arrive();
    // The table and the hour are what the bill is made of, so they are filled in before the state
    // changes.
    customer.Table = FirstTable();
    customer.GameTimeInMinutes = 60;
    customer.PaymentState()._paymentMethod =
        byCard ? PaymentState::PaymentMethod::Card : PaymentState::PaymentMethod::Cash;
    customer.ChangeState(customer.PaymentState());
    return customer;
}

bool VisitTest::Waits(const CustomerNPC& customer) {
    return WaitUntil([&] { return customer.CanInteract(); });
}

bool VisitTest::Enters(const CustomerNPC& customer, std::string_view state, float seconds) {
    // A customer that isn't in any state yet counts as not having entered, so this can be called
    // right after the arrival.
    return WaitUntil([&] { return customer.CurrentState() && customer.CurrentState()->TypeName() == state; }, seconds);
}

bool VisitTest::Leaves(const CustomerNPC& customer) {
    return WaitUntil([&] { return !customer.Object().IsActive(); });
}

bool VisitTest::Notices(std::string_view key) {
    // Where a notice is expected not to appear, the full 0.2 seconds pass before the answer.
    return WaitUntil([&] { return Shows(LocalizationManager::GetTranslate(key)); }, 0.2f);
}

Table& VisitTest::FirstTable() {
    return *The<TableManager>()._tables.front();
}

float VisitTest::Money() {
    return The<MoneyManager>().Money();
}

} // namespace support
