/*
 * Follows one customer through a short game at a table and compares the headings of chair, body
 * and seat at each stage: sitting down, playing, getting up and standing. The stages depend on
 * each other, so the waits between them are assertions.
 */
#include "content/templates/SwivelChair.h"
#include "game/club/Table.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/Skin.h"
#include "tests/support/ClubTest.h"

using namespace engine;

namespace {

using Sitting = support::ClubTest;

TEST_F(Sitting, CustomerAndChairTurnAsideToGetInAndOutAndFaceTheDeskBetween) {
    Launch();
    game::Table& table = The<game::Table>();
    game::CustomerNPC* const visitor = AwaitCustomer(table);
    ASSERT_NE(visitor, nullptr);
    game::CustomerNPC& customer = *visitor;
    customer.OccupiedTable(table);
    customer.ChangeState(customer.PlayGameState());
    customer.GameTimeInMinutes = 4;

    const SceneObject& seat = table.NpcPos();
    const SceneObject& chair = *seat.FindChild(content::SwivelChair::NAME);
    const SceneObject& body = customer.Skin->Object();
    ASSERT_TRUE(WaitUntil([&] { return customer.PlayGameState().IsPlaying(); }, 30));
    // Play begins with the chair still turned towards the seat's right; two seconds later it must
    // face the desk.
    EXPECT_LT(AngleBetween(chair.Forward(), seat.Right()), 20);

    Wait(2);
    EXPECT_LT(AngleBetween(chair.Forward(), seat.Forward()), 1);
    EXPECT_LT(AngleBetween(body.Forward(), seat.Forward()), 1);

    // Half a metre between body and seat marks the moment the customer has got out.
    ASSERT_TRUE(WaitUntil([&] { return glm::distance(body.Position(), seat.Position()) > 0.5f; }, 5));
    EXPECT_LT(AngleBetween(chair.Forward(), seat.Right()), 20);
    EXPECT_LT(AngleBetween(body.Forward(), seat.Right()), 20);

    Wait(2);
    EXPECT_LT(AngleBetween(body.Forward(), customer.Object().Forward()), 1);
}

} // namespace
