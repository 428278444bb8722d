#include "content/catalogue/Components.h"
#include "content/templates/SwivelChair.h"
#include "game/club/Table.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/PlayGameState.h"
#include "game/customers/Skin.h"
#include "tests/support/ClubTest.h"

#include <algorithm>

using namespace engine;

namespace {

using Sitting = support::ClubTest;

TEST_F(Sitting, CustomerAndChairTurnAsideToGetInAndOutAndFaceTheDeskBetween) {
    Launch();
    game::Table& table = The<game::Table>();
    table.PC().AddConfig(&content::ComponentOf(game::ComponentType::Monitor, 1), [] {});
    const std::vector<game::CustomerNPC*> customers = Scene().FindAll<game::CustomerNPC>();
    const auto hasCome = [](const game::CustomerNPC* one) {
        return one->IsRunning() && one->Skin && one->CanInteract();
    };
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(customers, hasCome); }, 60));
    game::CustomerNPC& customer = **std::ranges::find_if(customers, hasCome);
    customer.OccupiedTable(table);
    customer.ChangeState(customer.PlayGameState());
    customer.GameTimeInMinutes = 4;

    const SceneObject& seat = table.NpcPos();
    const SceneObject& chair = *seat.FindChild(content::SwivelChair::NAME);
    const SceneObject& body = customer.Skin->Object();
    ASSERT_TRUE(WaitUntil([&] { return customer.PlayGameState().IsPlaying(); }, 30));
    EXPECT_LT(AngleBetween(chair.Forward(), seat.Right()), 20);

    Wait(2);
    EXPECT_LT(AngleBetween(chair.Forward(), seat.Forward()), 1);
    EXPECT_LT(AngleBetween(body.Forward(), seat.Forward()), 1);

    ASSERT_TRUE(WaitUntil([&] { return glm::distance(body.Position(), seat.Position()) > 0.5f; }, 5));
    EXPECT_LT(AngleBetween(chair.Forward(), seat.Right()), 20);
    EXPECT_LT(AngleBetween(body.Forward(), seat.Right()), 20);

    Wait(2);
    EXPECT_LT(AngleBetween(body.Forward(), customer.Object().Forward()), 1);
}

} // namespace
