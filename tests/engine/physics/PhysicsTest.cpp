/*
 * Checks casts, resting boxes, walking characters and ragdolls against the physics system of a
 * small scene, once at normal game speed and once at five times that speed. The fixture sets the
 * time scale and builds the floor and wall, and the tests add their own blocks, boxes and players
 * to them. Lengths of time are given in game seconds, which Play and Walk turn into waiting time
 * or frames, so the same expected positions hold at both speeds. The casting tests change
 * colliders and ask at once, while the others let frames pass before they look.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

#include <array>
#include <cmath>
#include <functional>

namespace {

using namespace engine;
using support::Near;

/// A floor at height 0 and a thin wall whose near face is at z = 2, at each speed of the game.
class PhysicsTest : public support::EngineTest, public testing::WithParamInterface<float> {
protected:
    // The floor's top is at -0.1 + 0.2 / 2 = 0. The wall is 5 cm thick, from z = 2 to 2.05, and
    // spans x from -10 to 10, so tests that need open space build at x = 30.
    PhysicsTest() {
        Time::SetScale(GetParam());
        AddBlock({0, -0.1f, 0}, {100, 0.2f, 100});
        AddBlock({0, 1.5f, 2.025f}, {20, 3, 0.05f});
    }

    Physics& World() { return Scene().GetSystem<Physics>(); }
    // At speed 5, six game seconds are a wait of 1.2.
    void Play(float gameSeconds) { Wait(gameSeconds / GetParam()); }

    BoxCollider& AddBlock(Vec3 center, Vec3 size) { return Scene().AddObject("Block", center).Add<BoxCollider>(size); }

    /// Its origin is under it.
    SceneObject& AddBox(Vec3 position, bool held = false) {
        // The collider's centre is half its height above the origin, so a box standing on the
        // floor has its position at height 0. A held one starts with its collider off, and whoever
        // lets it go has to turn that on and end the kinematic state.
        SceneObject& box = Scene().AddObject("Box", position);
        box.Add<BoxCollider>(Vec3(0.6f, 0.4f, 0.4f), UP * 0.2f).SetEnabled(!held);
        box.Add<RigidBody>(1.0f, held);
        return box;
    }

    /// Sweeps rays from `eye` past `edge`, a millimetre apart and level across the line of sight, and names the first
    /// that hits `target` off the surface that `depthOf` measures (negative inside), or passes the point it aims at
    /// inside.
    testing::AssertionResult GrazesTruly(const Collider& target, Vec3 eye, Vec3 edge,
                                         const std::function<float(Vec3)>& depthOf) {
        // `edge - eye` must not be vertical, as its cross product with UP would then have no
        // length to normalise.
        constexpr float TOLERANCE = 0.001f; // metres
        constexpr float REACH = 6;
        const Vec3 across = Normalized(glm::cross(edge - eye, UP));
        int faults = 0;
        testing::AssertionResult first = testing::AssertionSuccess();
        for (int millimetres = -40; millimetres <= 40; ++millimetres) {
            const Vec3 aim = edge + across * (millimetres * 0.001f);
            const auto hit = World().Raycast({eye, aim - eye}, REACH);
            testing::AssertionResult ray = testing::AssertionSuccess();
            // A point more than a millimetre inside has to be covered: the ray must hit something
            // no farther off than the point itself. Aims within the tolerance of the surface may
            // hit or miss, since rounding decides those.
            if (depthOf(aim) < -TOLERANCE && (!hit || hit->distance > glm::distance(eye, aim))) {
                ray = testing::AssertionFailure() << "passed through";
            } else if (hit && hit->collider != &target) {
                ray = testing::AssertionFailure() << "hit another collider";
            } else if (hit && std::abs(depthOf(hit->point)) > TOLERANCE) {
                // The hit point and the hit distance are checked apart, because either could be
                // wrong while the other is right.
                ray = testing::AssertionFailure() << "hit " << depthOf(hit->point) << " m off the surface";
            } else if (hit && std::abs(hit->distance - glm::distance(eye, hit->point)) > TOLERANCE) {
                ray = testing::AssertionFailure()
                      << "hit at " << hit->distance << " m a point " << glm::distance(eye, hit->point) << " m away";
            }
            // The count goes up only for a ray that failed, and only the first failure keeps its
            // message. The last line then adds how many of the 81 rays went wrong.
            if (!ray && faults++ == 0) {
                first = ray << " aiming " << millimetres << " mm beside the edge";
            }
        }
        return faults == 0 ? first : first << ", one of " << faults << " rays that went wrong";
    }

    // Collider and controller get the same capsule, which reaches from the object's position at
    // the feet to 1.8 m above it. Solidity belongs to the layer, so it holds for whatever else is
    // on that layer too.
    CharacterController& AddPlayer(Vec3 position) {
        SceneObject& player = Scene().AddObject("Player", position);
        player.SetLayer(LayerNamed("Player"));
        World().SetSolidity(player.Layer(), Solidity::Intangible);
        player.Add<CapsuleCollider>(0.3f, 1.8f, UP * 0.9f);
        player.Add<RigidBody>();
        return player.Add<CharacterController>(0.3f, 1.8f, UP * 0.9f);
    }

    void Walk(CharacterController& player, Vec3 velocity, float gameSeconds) {
        // Rounding keeps a quotient such as 0.9999 from losing a frame. A walk of FRAME *
        // GetParam() game seconds is thus exactly one frame, which the jostling test relies on.
        for (long frames = std::lround(gameSeconds / GetParam() / FRAME); frames > 0; --frames) {
            Step();
            player.SimpleMove(velocity);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Speeds, PhysicsTest, testing::Values(1.0f, 5.0f));

// No frame passes between a change and the cast after it, so each change has to count without a
// Step.
TEST_P(PhysicsTest, CastsSeeCollidersAsTheyAreThisInstant) {
    BoxCollider& block = AddBlock({0, 1, 1}, Vec3(0.2f));
    SceneObject& object = block.Object();
    // The wall stands within the reach of 5, so a cast that misses the block still has a value: 2
    // for a ray, less the radius for a sphere.
    const auto reach = [&](float radius = 0) {
        return World().SphereCast({UP, FORWARD}, radius, 5, LayerMask::Of({"Default"})).value().distance;
    };
    EXPECT_EQ(World().Raycast({UP, FORWARD}, 5).value().collider, &block);
    // The block's near face is at 1 - 0.1 = 0.9, just out of reach.
    EXPECT_FALSE(World().Raycast({UP, FORWARD}, 0.8f));

    // The block now spans x from 0.3 to 0.5, so the ray passes it. The sphere of radius 0.5
    // touches its edge when its centre is sqrt(0.25 - 0.09) = 0.4 before the face at 0.9, after
    // 0.5.
    object.SetPosition({0.4f, 1, 1});
    EXPECT_NEAR(reach(), 2, 0.01f);
    EXPECT_NEAR(reach(0.5f), 0.5f, 0.02f);
    block.SetSize(Vec3(1));
    EXPECT_NEAR(reach(), 0.5f, 0.01f);

    // The block now spans z from -0.5 to 0.5 around the start of the ray, and a collider that a
    // ray starts in is not hit.
    block.SetCenter(-FORWARD);
    EXPECT_NEAR(reach(), 2, 0.01f) << "from inside";
    block.SetCenter(Vec3(0));
    // Shrunk to a point, the block would still lie 0.4 from the sphere's path, within its radius.
    // The cast has to ignore it and go on to the wall, at 2 - 0.5.
    object.SetLocalScale(Vec3(0));
    EXPECT_NEAR(reach(0.5f), 1.5f, 0.01f) << "scaled to nothing";
    object.SetLocalScale(Vec3(1));
    object.SetLayer(ON_HAND_LAYER);
    EXPECT_NEAR(reach(), 2, 0.01f) << "on another layer";
    object.SetLayer(DEFAULT_LAYER);
    EXPECT_NEAR(reach(), 0.5f, 0.01f);
    block.SetEnabled(false);
    EXPECT_NEAR(reach(), 2, 0.01f) << "disabled";
}

TEST_P(PhysicsTest, ARayThatGrazesTheEdgeOfABoxHitsItsSurfaceOrNothing) {
    constexpr float EYE_HEIGHT = 1.62f;
    // As large as a table's collider grows, and clear of the wall.
    constexpr Vec3 SIZE{1.8f, 2.3f, 0.8f};
    constexpr Vec3 CENTRE{30, 1.1f, 0};
    for (const float yaw : {0.0f, 35.0f}) {
        const BoxCollider& box = AddBlock(CENTRE, SIZE);
        SceneObject& object = box.Object();
        object.SetEuler({0, yaw, 0});
        // Signed distance to the box, worked out in its own axes. Outside, the lengths beyond the
        // faces combine: 0.3 and 0.4 give 0.5. Inside, the nearest face counts: -0.1, -0.5 and
        // -0.2 give -0.1.
        const auto depthOf = [&](Vec3 point) {
            const Vec3 beyond = glm::abs(object.ToLocal(point)) - SIZE / 2.0f;
            return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
        };
        for (float bearing = 0; bearing < 360; bearing += 30) {
            const Vec3 eye = Vec3(CENTRE.x, EYE_HEIGHT, CENTRE.z) + FromEuler({0, bearing, 0}) * FORWARD * 3.0f;
            for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
                // The corner is raised to the height of the eye, 0.52 above the centre, so the
                // rays run level. Corners on the far side are aimed at too, and there the rays
                // must stop at the nearer faces.
                const Vec3 edge =
                    object.ToWorld(Vec3(corner.x, 0, corner.y) * SIZE / 2.0f + UP * (EYE_HEIGHT - CENTRE.y));
                EXPECT_TRUE(GrazesTruly(box, eye, edge, depthOf))
                    << "turned " << yaw << ", from " << bearing << " degrees, past " << corner.x << " " << corner.y;
            }
        }
        // The next box takes the same place, and a ray that hit this one instead would count as
        // hitting another collider.
        object.Destroy();
        Step();
    }
}

TEST_P(PhysicsTest, ARayThatGrazesARoundColliderHitsItsSurfaceOrNothing) {
    struct Case {
        const char* name;
        float radius;
        float lowest; ///< of the centres of the spheres that make it up
        float highest;
    };
    for (const auto& [name, radius, lowest, highest] :
         {Case{"person", 0.3f, 0.3f, 1.5f}, Case{"ball", 0.5f, 1.62f, 1.62f}}) {
        SceneObject& object = Scene().AddObject(name, {30, 0, 0});
        // The capsule's height includes its round ends: for the person 1.2 + 0.6 = 1.8, centred at
        // 0.9.
        const Collider& round =
            lowest == highest
                ? static_cast<Collider&>(object.Add<SphereCollider>(radius, UP * lowest))
                : object.Add<CapsuleCollider>(radius, highest - lowest + 2 * radius, UP * (lowest + highest) / 2.0f);
        // Distance to the nearest sphere centre on the upright axis, less the radius. For the
        // person, a point on the axis at 1.7 is 0.2 above the highest centre, so its depth is
        // -0.1.
        const auto depthOf = [&](Vec3 point) {
            return glm::distance(point, {30, glm::clamp(point.y, lowest, highest), 0}) - radius;
        };
        // Level with the middle, and with the upper half of the top.
        for (const float height : {(lowest + highest) / 2, highest + radius / 2}) {
            // Half the width of the outline at this height. Up to the highest centre it is the
            // radius; at 1.65 on the person it is sqrt(0.09 - 0.0225), about 0.26.
            const float width = std::sqrt(radius * radius - std::pow(height - std::min(height, highest), 2.0f));
            for (float bearing = 0; bearing < 360; bearing += 30) {
                const Vec3 axis{30, height, 0};
                const Vec3 eye = axis + FromEuler({0, bearing, 0}) * FORWARD * 3.0f;
                const Vec3 across = Normalized(glm::cross(axis - eye, UP));
                for (const float side : {1.0f, -1.0f}) {
                    EXPECT_TRUE(GrazesTruly(round, eye, axis + across * side * width, depthOf))
                        << name << " from " << bearing << " degrees at " << height << " m on side " << side;
                }
            }
        }
        object.Destroy();
        Step();
    }
}

TEST_P(PhysicsTest, ASphereHitsWhomItAlreadyTouchesAheadButNotBehind) {
    // The sphere's centre starts about 0.61 from the top centre of the capsule, less than the two
    // radii of 0.8 together, so they overlap before the cast moves.
    auto& person = Scene().AddObject("Person", {0, 0, 0.6f}).Add<CapsuleCollider>(0.3f, 1.8f, UP * 0.9f);
    EXPECT_EQ(World().SphereCast({UP * 1.6f, FORWARD}, 0.5f, 1).value().collider, &person);
    EXPECT_FALSE(World().SphereCast({UP * 1.6f, -FORWARD}, 0.5f, 1));
}

TEST_P(PhysicsTest, OnlySceneryOnTheGivenLayersStandsBetweenTwoPoints) {
    AddBox({0, 0, 1});
    // The box lies across the line from z = 0.8 to 1.2 but has a rigid body, so it is not scenery.
    // Only a far end beyond z = 2 has the wall in between.
    const auto between = [&](float far, LayerMask layers = LayerMask::All()) {
        return World().IsSceneryBetween(UP * 0.2f, {0, 0.2f, far}, layers);
    };
    EXPECT_FALSE(between(1.9f)) << "a loose box";
    EXPECT_TRUE(between(2.1f)) << "the wall";
    EXPECT_FALSE(between(2.1f, LayerMask::Of({"Person"})));
}

TEST_P(PhysicsTest, TheNearestPointOfAColliderFollowsItsObjectsTurnScaleAndCentre) {
    SceneObject& object = Scene().AddObject("Turned", UP, {0, 90, 0});
    // Doubled, the box is 2 by 1 by 0.4 with its centre 1 along its own x axis, which the quarter
    // turn points towards -z.
    object.SetLocalScale(Vec3(2));
    // In the world it spans x -0.2 to 0.2, y 0.5 to 1.5 and z -2 to 0.
    const Collider& collider = object.Add<BoxCollider>(Vec3(1, 0.5f, 0.2f), RIGHT * 0.5f);
    // The last point is inside the box and is its own nearest point.
    for (const auto& [from, nearest] : {std::pair<Vec3, Vec3>{{0, 1, 5}, {0, 1, 0}},
                                        {{3, 3, -1}, {0.2f, 1.5f, -1}},
                                        {{-1, 0, -3}, {-0.2f, 0.5f, -2}},
                                        {{0.1f, 1, -1}, {0.1f, 1, -1}}}) {
        EXPECT_TRUE(Near(collider.NearestPointOfBounds(from), nearest, 1e-5f));
    }
}

TEST_P(PhysicsTest, BoxesPileUpAndFallWhenTheOneBelowIsTaken) {
    SceneObject& lower = AddBox({0, 0.1f, 0});
    SceneObject& upper = AddBox({0, 1, 0});
    // With time stopped, the upper box has to hang in the air. The plain Wait is in unscaled
    // seconds, and the scale must be set back before Play can let anything fall.
    Time::SetScale(0);
    Wait(0.5f);
    EXPECT_TRUE(Near(upper.Position(), {0, 1, 0}));

    Time::SetScale(GetParam());
    Play(6);
    EXPECT_TRUE(Near(upper.Position(), {0, 0.4f, 0}, 0.04f));
    lower.Get<Collider>().SetEnabled(false);
    Play(1);
    EXPECT_TRUE(Near(upper.Position(), Vec3(0), 0.04f));
}

TEST_P(PhysicsTest, ABoxLetGoInOrBehindAWallComesToRestOnThePlayersSide) {
    // The player touches the wall, 1.7 + 0.3 = 2, and the block beside them has its near face at x
    // = 0.5. Together these bound where a box may come to rest.
    AddPlayer({0, 0, 1.7f});
    AddBlock({0.55f, 1.5f, 1}, {0.1f, 3, 2});
    // In turn: across the wall, inside it, well behind it, behind both walls, and under the floor.
    const std::array<std::pair<Vec3, Vec3>, 5> poses{{{{0, 1, 1.9f}, {0, 0, 0}},
                                                      {{0, 1, 2.05f}, {0, 20, 0}},
                                                      {{0, 1, 2.7f}, {-30, 0, 0}},
                                                      {{0.8f, 1, 2.4f}, {0, 45, 0}},
                                                      {{0, -0.5f, 1.9f}, {80, 0, 0}}}};
    for (const auto& [position, euler] : poses) {
        SceneObject& box = AddBox(position, true);
        box.SetEuler(euler);
        Step();
        // The collider goes on before the body is let go, and the impulse drives the box along its
        // own forward direction, mostly further into the wall.
        box.Get<Collider>().SetEnabled(true);
        box.Get<RigidBody>().SetKinematic(false);
        box.Get<RigidBody>().AddImpulse(box.Forward() * 2.0f);
        Play(3);

        const Vec3 rest = box.Get<Collider>().WorldCenter();
        // The centre of a box at rest is 0.2 high when it lies on a long side and 0.3 when it
        // stands on end.
        EXPECT_TRUE(rest.x < 0.5f && rest.z < 2 && rest.z > 0 && rest.y > 0.15f && rest.y < 0.35f)
            << "from z " << position.z << " to " << rest.x << " " << rest.y << " " << rest.z;
        box.Destroy();
    }
}

TEST_P(PhysicsTest, ACharacterSlidesAlongWallsClimbsKerbsAndIsNotStoppedByBoxes) {
    CharacterController& player = AddPlayer({0, 0.5f, 0});
    AddBox({1, 0, 1});
    AddBlock({6, 0.075f, 0}, {2, 0.15f, 10});
    AddBlock({7, 0.2f, 0}, {0.4f, 0.4f, 10});

    // One second would lead to z = 4, but the wall stops the centre at 2 - 0.3 = 1.7. The sideways
    // speed is kept in full, and the box on the way costs nothing.
    Walk(player, {4, 0, 4}, 1);
    EXPECT_TRUE(Near(player.Object().Position(), {4, 0, 1.7f}, 0.01f));
    EXPECT_TRUE(Near(player.Velocity(), {4, 0, 0}, 0.01f));

    // The first block is a kerb 0.15 high, which is climbed. The second is 0.4 high, a step of
    // 0.25 from the kerb, and stops the player at 6.8 - 0.3 = 6.5.
    Walk(player, {4, 0, 0}, 2);
    EXPECT_TRUE(Near(player.Object().Position(), {6.5f, 0.15f, 1.7f}, 0.02f));
    Walk(player, Vec3(0), 0.5f);
    EXPECT_EQ(player.Velocity(), Vec3(0));

    // A disabled controller neither walks nor falls.
    player.SetEnabled(false);
    player.Object().SetPosition(UP);
    Walk(player, RIGHT, 1);
    EXPECT_TRUE(Near(player.Object().Position(), UP));
}

TEST_P(PhysicsTest, FurnitureThatAppearsAroundACharacterDoesNotSqueezeThemThroughTheWall) {
    CharacterController& player = AddPlayer({0, 0, 1.6f});
    // The block appears around the player and leaves 5 cm to the wall, from z = 1.95 to 2. The way
    // out is past its end at x = 1, so the centre must get beyond 1.3.
    AddBlock({0, 0.5f, 1.3f}, {2, 1, 1.3f});
    Walk(player, {2, 0, 1}, 2);
    EXPECT_TRUE(player.Object().Position().x > 1.3f && player.Object().Position().z < 1.71f);
}

TEST_P(PhysicsTest, SomeoneWhoJostlesStopsACharacterAndShovesThemAsideButNeverThroughAWall) {
    CharacterController& player = AddPlayer({0, 0, 0});
    SceneObject& person = Scene().AddObject("Person", {0.2f, 0, -2});
    person.SetLayer(LayerNamed("Person"));
    World().SetSolidity(person.Layer(), Solidity::Jostling);
    person.Add<CapsuleCollider>(0.3f, 1.8f, UP * 0.9f);
    SceneObject& box = AddBox({0.2f, 0, 1});

    // Two metres of walking would end level with the person, so the player is stopped where the
    // two radii of 0.3 meet.
    Walk(player, {0, 0, -2}, 1);
    EXPECT_NEAR(glm::distance(player.Object().Position(), person.Position()), 0.6f, 0.01f);

    // The person walks one metre per game second from z = -2 to 2, moved by hand each frame, and
    // goes through the box without shifting it.
    for (float seconds = 0; seconds < 4; seconds += FRAME * GetParam()) {
        person.SetPosition(person.Position() + FORWARD * FRAME * GetParam());
        Walk(player, Vec3(0), FRAME * GetParam());
        ASSERT_LT(player.Object().Position().z, 1.71f);
        // The wall holds the player at z = 1.7, so the full 0.6 between them is asked for only
        // while the person is short of z = 1 and there is room for it.
        if (person.Position().z < 1) {
            ASSERT_GT(glm::distance(player.Object().Position(), person.Position()), 0.59f);
        }
    }
    EXPECT_TRUE(Near(box.Position(), {0.2f, 0, 1}, 0.01f));
}

TEST_P(PhysicsTest, ARagdollIsThrownBackBendsOneWayAndPushesNoBox) {
    SceneObject& box = AddBox({0, 0, -1});
    SceneObject& hips = Scene().AddObject("Hips", {0, 1, 0}, {0, 30, 0});
    hips.SetLayer(LayerNamed("Ragdoll"));
    World().SetSolidity(hips.Layer(), Solidity::SceneryOnly);
    SceneObject& thigh = hips.AddChild("Thigh", {0, -0.1f, 0});
    SceneObject& shin = thigh.AddChild("Shin", {0, -0.45f, 0});
    hips.Add<BoxCollider>(Vec3(0.4f, 0.7f, 0.25f), UP * 0.3f);
    hips.Add<RigidBody>(18.0f);
    // Every bone has its body before the joints are added below.
    for (SceneObject* bone : {&shin, &thigh}) {
        bone->Add<CapsuleCollider>(0.07f, 0.44f, UP * -0.22f);
        bone->Add<RigidBody>(6.0f);
    }
    thigh.Add<RagdollJoint>(Vec3(-100, -10, -20), Vec3(10, 10, 20));
    shin.Add<RagdollJoint>(Vec3(0), Vec3(130, 0, 0));
    // The blast comes from (0, 0, 1), in front of the hips, and so throws them towards -z, where
    // the box stands.
    hips.Get<RigidBody>().AddExplosionForce(3000, FORWARD, 0, 0);

    float mostBent = 0;
    for (float seconds = 0; seconds < 5; seconds += FRAME * GetParam()) {
        Step();
        // The knee may bend from 0 to 130 degrees. The check leaves it 12 degrees of give the
        // wrong way while it is thrown about, and below it must have bent by more than 20 at some
        // time.
        const float knee = glm::degrees(glm::pitch(shin.LocalRotation()));
        ASSERT_GT(knee, -12);
        mostBent = std::max(mostBent, knee);
    }
    EXPECT_GT(mostBent, 20);
    EXPECT_LT(hips.Position().z, -0.5f);
    EXPECT_NEAR(hips.Position().y, 0.15f, 0.12f);
    // The joint has to keep the shin at the end of the thigh, however hard the body is thrown.
    EXPECT_TRUE(Near(shin.LocalPosition(), {0, -0.45f, 0}));
    EXPECT_TRUE(Near(box.Position(), {0, 0, -1}, 0.01f));
}

} // namespace
