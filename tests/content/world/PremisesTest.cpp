/*
 * Checks that the premises built by content::AddPremises can be walked and are closed in by their
 * scenery. The fixture loads the scene for each test, which then questions two systems: the
 * navigation mesh for ways that start at ENTRANCE, and physics for rays that have to be stopped or
 * to get through. Reachability is judged by Miss, which boils a path down to one distance. The
 * test of hidden spots in the street works on the rendered triangles instead of the colliders.
 */
#include "content/world/Premises.h"

#include "content/world/Layout.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include <algorithm>
#include <cmath>

namespace {

using namespace content::layout;
using namespace engine;

class PremisesTest : public support::EngineTest {
protected:
    PremisesTest() { Load(content::AddPremises); }

    std::vector<Vec3> WayFromEntrance(Vec3 goal) {
        return Scene().GetSystem<Navigation>().Mesh().FindPath(ENTRANCE, goal);
    }

    /// How near to the point somebody gets who walks there from the entrance.
    float Miss(Vec3 point) {
        const std::vector<Vec3> way = WayFromEntrance(point);
        // A path may end short of its goal, so its last point is what counts. An empty path gives
        // infinity, which fails an upper bound but passes a lower one, so a lower bound alone does
        // not prove that a place can be reached.
        return way.empty() ? INFINITY : glm::distance(way.back(), point);
    }

    bool IsStopped(Ray ray) { return Scene().GetSystem<Physics>().Raycast(ray, 100).has_value(); }

    /// The scenery's triangles that reach within a few metres of a point.
    std::vector<std::array<Vec3, 3>> TrianglesNear(Vec3 point) {
        std::vector<std::array<Vec3, 3>> near;
        for (const MeshRenderer* renderer : Scene().FindAll<MeshRenderer>()) {
            const Mesh& mesh = *renderer->GetMesh();
            for (const auto& part : mesh.parts) {
                // A part is a list of vertex indices, three to a triangle. Its length has to be a
                // multiple of 3, since the inner loop reads up to first + 2 without a check.
                for (std::size_t first = 0; first < part.size(); first += 3) {
                    std::array<Vec3, 3> corners;
                    for (std::size_t i = 0; i < 3; ++i) {
                        corners[i] = renderer->Object().ToWorld(mesh.vertices[part[first + i]].position);
                    }
                    // Only corners are measured. A large triangle whose corners are all 7 or more
                    // away is left out even if its face passes close by, which can make the sight
                    // test stricter but never more lenient.
                    if (std::ranges::any_of(corners, [&](Vec3 corner) { return glm::distance(corner, point) < 7; })) {
                        near.push_back(corners);
                    }
                }
            }
        }
        return near;
    }
};

TEST_F(PremisesTest, CustomersGetNearEnoughToSitDownWithoutWalkingThroughDeskOrChair) {
    for (const Pose& table : TABLES) {
        // The loop variable is a reference into TABLES, so subtracting the array's start gives its
        // index; a copy would break this. Adding 1 numbers the tables from one.
        SCOPED_TRACE(testing::Message() << "table " << &table - TABLES.data() + 1);
        const Vec3 seat = table.ToWorld(SEAT_OFFSET);
        // The seat itself must stay off the walkable floor, so the way ends between 0.2 and 0.47
        // from it. A step to the right of the seat, checked last, must be walkable itself.
        EXPECT_LT(Miss(seat), 0.47f);
        EXPECT_GT(Miss(seat), 0.2f);
        EXPECT_GT(Miss(table.position), 0.45f);
        EXPECT_LT(Miss(table.ToWorld(SEAT_OFFSET + RIGHT)), 0.05f);
    }
}

TEST_F(PremisesTest, TheFirstTwoTablesCanBeWalkedUpToFromBehindToo) {
    constexpr Vec3 BEHIND_THE_DESK{0, 0, DESK_SIZE.z / 2 + 0.45f};
    for (const Pose& table : {TABLES[0], TABLES[1]}) {
        // Times the desk's width, these are its left edge, its middle and its right edge, so the
        // strip has to be open along the whole desk.
        for (const float along : {-0.5f, 0.0f, 0.5f}) {
            EXPECT_LT(Miss(table.ToWorld(BEHIND_THE_DESK + RIGHT * along * DESK_SIZE.x)), 0.05f);
        }
    }
}

TEST_F(PremisesTest, EveryPlaceThatPeopleAreSentToCanBeReached) {
    std::vector<Vec3> places{ENTRANCE, PLAYER_START.position, SHOP_EXIT.position};
    // Spans let pose arrays of different lengths go through one loop.
    for (const auto& poses : std::initializer_list<std::span<const Pose>>{DESK_QUEUE, CHECKOUT_QUEUE,
                                                                          COMPONENT_DELIVERIES, PRODUCT_DELIVERIES}) {
        std::ranges::transform(poses, std::back_inserter(places), &Pose::position);
    }
    for (const Route& route : CUSTOMER_ROUTES) {
        places.insert(places.end(), {route.start, route.end});
    }
    places.insert(places.end(), STREET_POINTS.begin(), STREET_POINTS.end());
    // Half the size either way from the centre gives the four corners. LITTER_AREA is flat, so its
    // y is the extent along the world's z.
    for (float x : {-0.5f, 0.5f}) {
        for (float z : {-0.5f, 0.5f}) {
            places.push_back(LITTER_CENTRE + Vec3(x * LITTER_AREA.x, 0, z * LITTER_AREA.y));
        }
    }

    for (Vec3 place : places) {
        EXPECT_LT(Miss(place), 0.05f) << "at " << place.x << ", " << place.z;
    }
}

TEST_F(PremisesTest, TheWayRoundTheCounterIsOpenFloorInSightOfTheFirstTable) {
    // In the counter's own space: x runs along it to its end in the room, and +z is the staff's side. Whoever goes
    // round the end keeps a walker's radius from it, and a little more for the mesh's cells.
    constexpr Vec3 END{COUNTER_SIZE.x / 2, 0, 0};
    constexpr float NEAREST = Navigation::AGENT_RADIUS + 0.2f;
    const Vec3 eyes = TABLES[0].ToWorld({1.2f, 1.62f, -1.2f});
    for (float along = NEAREST; along <= NEAREST + 1.0f; along += 0.2f) {
        for (float across = -0.3f; across <= COUNTER_SIZE.z / 2 + 0.9f; across += 0.2f) {
            // The spot is lifted by 0.02 so that the ray from the eyes ends just above the floor
            // and does not count the floor as an obstruction.
            const Vec3 floor = COUNTER.ToWorld(END + Vec3(along, 0.02f, across));
            EXPECT_LT(Miss(floor), 0.05f) << "at " << floor.x << ", " << floor.z;
            const Vec3 sight = floor - eyes;
            // The ray is no longer than the line of sight, so that whatever lies beyond the spot
            // cannot fail the test.
            EXPECT_FALSE(Scene().GetSystem<Physics>().Raycast({eyes, Normalized(sight)}, glm::length(sight)))
                << "at " << floor.x << ", " << floor.z;
        }
    }
    // A difference along the world's z is used as the counter's own x. This relies on the counter
    // being turned so that its x axis points along positive world z.
    const float tillX = CHECKOUT_QUEUE[0].position.z - COUNTER.position.z;
    EXPECT_LT(Miss(COUNTER.ToWorld({tillX, 0, COUNTER_SIZE.z / 2 + 0.5f})), 0.05f);
}

TEST_F(PremisesTest, EveryStreetPointIsNearTheClubAndHasAnotherFarEnoughToWalkTo) {
    for (Vec3 point : STREET_POINTS) {
        EXPECT_LT(glm::distance(point, ENTRANCE), 50);
        // The point is compared with itself too, but at distance 0 it can never be the one that is
        // far enough.
        EXPECT_TRUE(std::ranges::any_of(STREET_POINTS, [&](Vec3 other) { return glm::distance(point, other) > 30; }));
    }
}

TEST_F(PremisesTest, PeopleAppearAndVanishWhereNoPlaceInTheStreetSeesThem) {
    std::vector<Vec3> places(STREET_POINTS.begin(), STREET_POINTS.end());
    for (const Route& route : CUSTOMER_ROUTES) {
        const std::vector<Vec3> way = WayFromEntrance(route.end);
        // The next line reads the last two points of the way; with fewer than two, the unsigned
        // size() - 2 would wrap round.
        ASSERT_GE(way.size(), 2U);
        // Besides the start of the route, the spot 2 back from its end, towards the previous point
        // of the way, must be hidden.
        places.insert(places.end(), {route.start, way.back() + 2.0f * Normalized(way[way.size() - 2] - way.back())});
    }

    for (Vec3 place : places) {
        const Vec3 head = place + 1.7f * UP;
        const auto triangles = TrianglesNear(head);
        for (float x = -STREET_HALF_LENGTH; x <= STREET_HALF_LENGTH; x += 0.25f) {
            for (float z : {NEAR_FRONTS_Z - 0.3f, FAR_FRONTS_Z + 0.3f}) {
                // Left at full length on purpose: the hit distance is then a fraction, 0 at the
                // head and 1 at the eye, and only a triangle strictly between the two hides the
                // head.
                const Vec3 toEye = Vec3(x, 1.65f, z) - head;
                const auto hides = [&](const std::array<Vec3, 3>& corners) {
                    Vec2 within;
                    float along = 0;
                    return glm::intersectRayTriangle(head, toEye, corners[0], corners[1], corners[2], within, along) &&
                           along > 0 && along < 1;
                };
                ASSERT_TRUE(std::ranges::any_of(triangles, hides))
                    << place.x << ", " << place.z << " is seen from " << x << ", " << z;
            }
        }
    }
}

TEST_F(PremisesTest, ThePlayerIsWalledInAndHasGroundEverywhere) {
    for (Vec3 from : {PLAYER_START.position, ENTRANCE, Vec3(-20, 0, -7), Vec3(21, 0, -7)}) {
        for (float yaw = 0; yaw < 360; yaw += 0.5f) {
            const Ray ray{from + 1.6f * UP, Pose{.yaw = yaw}.Forward()};
            const auto wall = Scene().GetSystem<Physics>().Raycast(ray, 100);
            ASSERT_TRUE(wall) << "from x " << from.x << " at yaw " << yaw;
            // Starts 0.1 in front of the wall that was hit and looks straight down, so the ground
            // is tested right up to the edge of the reachable space.
            ASSERT_TRUE(IsStopped({wall->point - 0.1f * ray.direction, -UP})) << "from x " << from.x << " at " << yaw;
        }
    }
    for (const Passage& passage : PASSAGES) {
        const Vec3 inward = FORWARD * passage.inward;
        // The ray starts 1 before the mouth and is 1.1 long, so with an inward of 1 or -1 the
        // passage must be blocked no further than 0.1 past its mouth.
        EXPECT_TRUE(Scene().GetSystem<Physics>().Raycast({passage.mouth - inward + UP, inward}, 1.1f));
    }
}

} // namespace
