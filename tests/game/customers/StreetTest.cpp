/*
 * Watches who is on the street and who holds a place in a queue, without the base fixture that
 * sends customers by hand. The managers spawn people on their own here, so the tests compare the
 * active characters from one moment to the next. The queue test instead uses customers built
 * outside the scene and writes every notification into one string, which makes their order part of
 * the check.
 */
#include "game/core/PlayerController.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/CustomerNPCManager.h"
#include "game/customers/QueueManager.h"
#include "game/customers/QueueSlot.h"
#include "game/customers/ResedentNPCManager.h"
#include "game/customers/ResidentNPC.h"
#include "tests/support/ClubTest.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using namespace game;

class StreetTest : public support::ClubTest {
protected:
    // Pooled characters exist in the scene while inactive, so they are dropped here to leave the
    // ones that are out.
    template <class Npc>
    std::vector<Npc*> Out() {
        std::vector<Npc*> npcs = Scene().FindAll<Npc>();
        std::erase_if(npcs, [](const Npc* npc) { return !npc->Object().IsActive(); });
        return npcs;
    }
};

TEST_F(StreetTest, CustomersComeFromThePoolInTurnAndOnlyFromIt) {
    Launch();
    ASSERT_EQ(Out<CustomerNPC>().size(), 1U);
    CustomerNPC& first = *Out<CustomerNPC>().front();
    EXPECT_EQ(first.Name(), "Customer_1");
    first.TakeDamage();
    EXPECT_FALSE(first.IsDead()) << "it has no skin before it is spawned";
    // This customer did not come from the pool. If the pool took it in, it would stand ahead of
    // Customer_1, who is still out, and appear after Customer_7 in the order below.
    The<CustomerNPCManager>().ReturnNPCToPool(&Scene().FindObject("First customer")->Get<CustomerNPC>());

    // No PC works, so they all turn round at the door.
    std::vector<std::string> order;
    std::vector<CustomerNPC*> before = Out<CustomerNPC>();
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<CustomerNPC*> now = Out<CustomerNPC>();
            for (CustomerNPC* customer : now) {
                // Whoever is out now but was not at the last look is a newcomer.
                if (std::ranges::count(before, customer) == 0) {
                    order.push_back(customer->Name());
                }
            }
            EXPECT_LE(now.size(), 5U);
            before = now;
            return order.size() == 7;
        },
        150));
    // Customer_1 was out from the start, so the order runs from 2 to 7 in its first six entries
    // and comes back to 1 in the seventh.
    EXPECT_EQ(order.front(), "Customer_2");
    EXPECT_EQ(order[5], "Customer_7");
    EXPECT_EQ(order.back(), "Customer_1");
}

TEST_F(StreetTest, PedestriansFillTheStreetAndTheFallenStillCount) {
    Launch();
    EXPECT_EQ(Out<ResidentNPC>().size(), 1U);
    ASSERT_TRUE(WaitUntil([&] { return Out<ResidentNPC>().size() == 5; }, 10));

    const std::vector<ResidentNPC*> walkers = Out<ResidentNPC>();
    walkers[0]->TakeDamage();
    Wait(7.5f);
    // The fallen one still takes up a place after 7.5 seconds, so the same five are out and nobody
    // has been sent as a replacement.
    EXPECT_EQ(Out<ResidentNPC>(), walkers);

    // Out of range the living are taken back at the next check, and the fallen one when its time is up.
    The<ResedentNPCManager>()._activationRadius = 1;
    Wait(1.1f);
    EXPECT_TRUE(Out<ResidentNPC>().empty());
}

TEST_F(StreetTest, QueueTellsEveryoneWithAPlaceAfterEveryChange) {
    Launch();
    auto& queues = The<QueueManager>();
    // Two places for four customers leave two of them without one, and those must hear nothing
    // until they move up.
    queues._paymentQueueSlots.resize(2);
    std::array<CustomerNPC, 4> customers;
    std::string told;
    for (std::size_t index = 0; index < customers.size(); ++index) {
        queues.EnterQueue(customers[index], QueueType::Payment, [&told, index](QueueSlot& slot) {
            told += fmt::format("{}{} ", index, slot.IsFirstQueue() ? "first" : "second");
        });
    }
    // A customer who is already in one queue can't enter another.
    EXPECT_THROW(queues.EnterQueue(customers[0], QueueType::PC, {}), std::invalid_argument);

    told.clear();
    queues.LeaveQueue(customers[1], QueueType::Payment);
    queues.LeaveQueue(customers[0], QueueType::Payment);
    // When 1 leaves, 0 is told again although its place is unchanged, and 2 moves up to second.
    // When 0 leaves, 2 becomes first and 3 gets its first place.
    EXPECT_EQ(told, "0first 2second 2first 3second ");
}

} // namespace
