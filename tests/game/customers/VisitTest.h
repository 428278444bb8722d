#pragma once

#include "game/customers/CustomerNPC.h"
#include "tests/support/ClubTest.h"

namespace support {

/// A club past its tutorial with one working table, to which only the test sends customers.
class VisitTest : public ClubTest {
protected:
    void SetUp() override;

    /// An honest customer on the doorstep, who will book that many minutes.
    game::CustomerNPC& Arrive(int minutes = 30);
    /// One who waits at the head of the desk queue.
    game::CustomerNPC& AtTheDesk(int minutes = 30);
    /// One who has just taken the seat of the first table.
    game::CustomerNPC& Seated(int minutes = 30);
    /// One who has played and is running off.
    game::CustomerNPC& Runaway();
    /// One on the way from the door to the checkout, with an hour's bill.
    game::CustomerNPC& OffToPay(bool byCard);

    /// Steps until the customer waits for the player.
    [[nodiscard]] bool Waits(const game::CustomerNPC& customer);
    [[nodiscard]] bool Enters(const game::CustomerNPC& customer, std::string_view state, float seconds = 60);
    [[nodiscard]] bool Leaves(const game::CustomerNPC& customer);
    /// Whether the text of that key is on the screen, or comes up in a moment.
    [[nodiscard]] bool Notices(std::string_view key);

    game::Table& FirstTable();
    float Money();
};

} // namespace support
