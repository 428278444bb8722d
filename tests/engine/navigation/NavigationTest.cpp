/*
 * Walks agents through a small world of two rooms, built from blocks that are both colliders and
 * sources for the navigation mesh. The first test questions the mesh itself, the others give
 * agents destinations, let the game run and check where they end up and how near they came to
 * others. Each test runs at game speeds 1 and 5, so durations are given in game seconds and
 * divided by the speed before waiting.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using support::Near;

/// Two rooms either side of z = 0, joined at x = 4 by a passage that is one person wide, with a hidden table at
/// (-3, 3). It is tried at each speed of the game.
class NavigationTest : public support::EngineTest, public testing::WithParamInterface<float> {
protected:
    NavigationTest() {
        Time::SetScale(GetParam());
        AddBlock({0, -0.1f, 0}, {12, 0.2f, 12}, NavigationSource::Kind::Ground);
        // This wall covers x from -6 to 3.5 and the next one 4.5 to 6, which leaves a gap 1 wide
        // and 2 deep. The block after them is a lintel whose underside is at 2.2.
        AddBlock({-1.25f, 1.5f, 0}, {9.5f, 3, 2});
        AddBlock({5.25f, 1.5f, 0}, {1.5f, 3, 2});
        AddBlock({4, 2.6f, 0}, {1, 0.8f, 2});
        // Inactive, yet it must still keep the mesh clear. It covers z from 2.5 to 4.5.
        AddBlock({-3, 0.4f, 3.5f}, {3, 0.8f, 2}).SetActive(false);
    }

    SceneObject& AddBlock(Vec3 center, Vec3 size, NavigationSource::Kind kind = NavigationSource::Kind::Obstacle) {
        SceneObject& block = Scene().AddObject("Block", center);
        block.Add<BoxCollider>(size);
        block.Add<NavigationSource>(kind);
        return block;
    }

    NavigationAgent& AddAgent(Vec3 position) { return Scene().AddObject("Agent", position).Add<NavigationAgent>(); }
    const NavigationMesh& Mesh() { return Scene().GetSystem<Navigation>().Mesh(); }
    // Wait counts real seconds: 10 game seconds at speed 5 take 2.
    void Play(float gameSeconds) { Wait(gameSeconds / GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Speeds, NavigationTest, testing::Values(1.0f, 5.0f));

TEST_P(NavigationTest, TheMeshLiesOnTheFloorAndKeepsClearOfHiddenFurniture) {
    EXPECT_TRUE(Near(Mesh().NearestPosition({1, 0.4f, 3}, 1).value(), {1, 0, 3}));
    // The table's top is no floor, and the nearest floor is more than 1 away. From the spot below,
    // the mesh ends at z 2.15, which is 0.35 short of the table's edge at 2.5.
    EXPECT_FALSE(Mesh().NearestPosition({-3, 0.8f, 3.5f}, 1));
    EXPECT_TRUE(Near(Mesh().NearestPosition({-3, 0, 3}, 1).value(), {-3, 0, 2.15f}, 0.11f));

    const Vec3 goal{0, 0, 3};
    EXPECT_TRUE(Near(Mesh().FindPath({0, 0, -3}, goal).back(), goal));
    // A walker of radius 0.6 needs 1.2 and does not fit the gap of 1, so the path stops on the
    // near side. A goal far outside the world gives no path at all.
    EXPECT_LT(NavigationMesh(Mesh().Geometry(), 0.6f).FindPath({0, 0, -3}, goal).back().z, 0);
    EXPECT_TRUE(Mesh().FindPath({0, 0, -3}, {50, 0, 0}).empty());
}

TEST_P(NavigationTest, AnAgentKnowsItsWayAtOnceAndKeepsItsPathAtRest) {
    NavigationAgent& agent = AddAgent({0, 0, -3});
    ASSERT_TRUE(agent.SetDestination({0, 0, 3}));
    // About 4.2 to the near corner of the passage, 2.7 through it and 4.2 on to the goal, keeping
    // 0.35 from the walls. The distance is known before a single frame has run.
    EXPECT_NEAR(agent.RemainingDistance(), 11, 0.6f);
    EXPECT_GT(agent.SteeringTarget().x, 3);

    Time::SetScale(0);
    Wait(0.2f);
    // With the game's time stopped, real time passes but the agent must not move.
    EXPECT_TRUE(Near(agent.Object().Position(), {0, 0, -3}));
    Time::SetScale(GetParam());
    Play(2);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.Speed, 0.05f);
    Play(8);
    EXPECT_TRUE(Near(agent.Object().Position(), {0, 0, 3}, 0.03f));
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_TRUE(agent.HasPath());

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    // A destination underfoot still counts as a path, one with practically no length left.
    agent.SetDestination(agent.Object().Position());
    Step();
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(agent.RemainingDistance(), 0.01f);
}

TEST_P(NavigationTest, AnAgentGoesOnFromWhereverItIsPut) {
    NavigationAgent& agent = AddAgent({0, 0, -3});
    agent.SetDestination({0, 0, 3});
    agent.SetEnabled(false);
    agent.Warp({2, 0, 3});
    Play(0.5f);
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.HasPath());
    agent.SetDestination({0, 0, 3});
    // Disabling dropped the old path, so the distance is measured from where the agent was warped
    // to, x 2, and not from its old place.
    EXPECT_NEAR(agent.RemainingDistance(), 2, 0.01f);

    agent.Object().SetPosition({0, 0, 5});
    Step();
    // A position set from outside is accepted in the middle of a walk. The tolerance leaves room
    // for one step towards the goal.
    EXPECT_TRUE(Near(agent.Object().Position(), {0, 0, 5}, 0.1f));
    agent.Warp({50, 0, 0});
    EXPECT_FALSE(agent.IsOnMesh() || agent.SetDestination({0, 0, 3}));
}

TEST_P(NavigationTest, NobodyIsBlockedForGoodOrPushedOffTheirPlace) {
    NavigationAgent& inTheDoor = AddAgent({4, 0, 0});
    std::vector<std::pair<NavigationAgent*, Vec3>> errands;
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 ? 1 : -1;
        const int place = i / 2;
        // Even numbers go to the room at negative z, odd ones to the other, four places each, 0.9
        // apart. Agent 3, for example, walks from (1, 0, -4) to (0.9, 0, 2). Four agents start on
        // the same spot, and both groups have to get through the passage past the one standing in
        // it.
        const Vec3 queuePlace{0.9f * static_cast<float>(place), 0, 2 * side};
        errands.emplace_back(&AddAgent({1, 0, -4 * side}), queuePlace);
    }
    // The ninth agent is sent to the very spot that is taken. It must arrive there too, without
    // pushing the other away.
    errands.emplace_back(&AddAgent({1, 0, 5}), inTheDoor.Object().Position());
    for (const auto& [agent, place] : errands) {
        agent->SetDestination(place);
    }
    Play(25);

    EXPECT_TRUE(Near(inTheDoor.Object().Position(), {4, 0, 0}));
    for (const auto& [agent, place] : errands) {
        EXPECT_TRUE(Near(agent->Object().Position(), place, 0.03f));
    }
}

TEST_P(NavigationTest, AgentsWithRoomStepAroundEachOther) {
    NavigationAgent& standing = AddAgent({0, 0, -3});
    NavigationAgent& east = AddAgent({-4, 0, -3});
    NavigationAgent& west = AddAgent({5, 0, -3});
    east.SetDestination({4, 0, -3});
    west.SetDestination({-5, 0, -3});
    const auto apart = [](const NavigationAgent& a, const NavigationAgent& b) {
        return glm::distance(a.Object().Position(), b.Object().Position());
    };
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Checked each time the condition is tried, so a brush in passing fails even if
            // everybody arrives.
            EXPECT_GT(std::min({apart(east, west), apart(east, standing), apart(west, standing)}), 0.5f);
            return east.RemainingDistance() + west.RemainingDistance() < 0.1f;
        },
        11 / GetParam()));
}

TEST_P(NavigationTest, AgentsStepAroundAnObstacleAndPassThroughOneThatStandsInTheDoor) {
    auto& obstacle = Scene().AddObject("Obstacle", {0, 0, -3}).Add<NavigationObstacle>(0.4f);
    NavigationAgent& agent = AddAgent({-4, 0, -3});
    agent.SetDestination({4, 0, -3});
    float nearest = INFINITY;
    EXPECT_TRUE(WaitUntil(
        [&] {
            nearest = std::min(nearest, glm::distance(agent.Object().Position(), obstacle.Object().Position()));
            return agent.RemainingDistance() < 0.01f;
        },
        10 / GetParam()));
    // The straight way leads right through the obstacle, so this distance proves the detour. In
    // the passage there is no room for one, and the agent must get through all the same.
    EXPECT_GT(nearest, 0.6f);

    obstacle.Object().SetPosition({4, 0, 0});
    agent.SetDestination({4, 0, 3});
    Play(12);
    EXPECT_TRUE(Near(agent.Object().Position(), {4, 0, 3}, 0.03f));
}

TEST_P(NavigationTest, NobodyWalksThroughACharacterThatIsSwitchedOffUntilItIsSwitchedOn) {
    SceneObject& player = Scene().AddObject("Player", {4, 0, 0});
    player.Add<NavigationObstacle>(0.4f);
    auto& character = player.Add<CharacterController>(0.4f, 1.8f, UP * 0.9f);
    character.SetEnabled(false);
    NavigationAgent& agent = AddAgent({4, 0, -3});
    agent.SetDestination({4, 0, 3});
    // Here the wait is meant to run out: the agent may not come within 0.69 of the player. Its 12
    // game seconds have to stay below the time after which agents stop holding back, as the next
    // test expects them to.
    EXPECT_FALSE(WaitUntil([&] { return glm::distance(agent.Object().Position(), player.Position()) < 0.69f; },
                           12 / GetParam()));

    character.SetEnabled(true);
    Play(8);
    EXPECT_TRUE(Near(agent.Object().Position(), {4, 0, 3}, 0.03f));
}

TEST_P(NavigationTest, ACharacterThatStaysSwitchedOffHoldsNobodyUpForGood) {
    SceneObject& player = Scene().AddObject("Player", {4, 0, 0});
    player.Add<NavigationObstacle>(0.4f);
    player.Add<CharacterController>(0.4f, 1.8f, UP * 0.9f).SetEnabled(false);
    NavigationAgent& agent = AddAgent({4, 0, -3});
    agent.SetDestination({4, 0, 3});
    // This limit is not divided by the speed, so at speed 5 it allows 200 game seconds. What
    // matters is that the agent arrives in the end, not when.
    EXPECT_TRUE(WaitUntil([&] { return Near(agent.Object().Position(), {4, 0, 3}, 0.03f); }, 40));
}

} // namespace
