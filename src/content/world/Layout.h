#pragma once

#include "engine/math/Math.h"

#include <array>

/// The floor plan. The street runs along x in front of the club, and the room reaches from its front wall at z = 0 back
/// along +z. Floor and pavement are at y = 0.
///
///     +-----------------------------------------+
///     | components    [3]    [4]    [5]    [6]  |
///     | cart products                        [7]|
///     | racks    broom                          |
///     | racks          [1] ## [2]            [8]|
///     | racks                                   |
///     | admin   |c| desk queue                  |
///     |         |c|bat                          |
///     |         |c| checkout queue         sofa |
///     +-------------------------  door  --------+
namespace content::layout {

using engine::Vec2;
using engine::Vec3;

/// A place on the floor and a heading. A person faces the pose's +z. So does whoever uses a piece of furniture: its
/// front is at -z and its back, often against a wall, at +z.
struct Pose {
    Vec3 position{0};
    float yaw = 0; ///< degrees

    Vec3 Euler() const { return {0, yaw, 0}; }
    Vec3 Forward() const { return engine::FromEuler(Euler()) * engine::FORWARD; }
    Vec3 ToWorld(Vec3 local) const { return position + engine::FromEuler(Euler()) * local; }
};

// The room.

inline constexpr float ROOM_HALF_WIDTH = 6.5f;
inline constexpr float ROOM_DEPTH = 11;
inline constexpr float ROOM_HEIGHT = 3.3f;
inline constexpr float WALL_THICKNESS = 0.25f;
inline constexpr float DOOR_X = 1.8f;
inline constexpr Vec2 DOOR_SIZE{1.9f, 2.4f};

/// The player's feet.
inline constexpr Pose PLAYER_START{{3.3f, 0, 2.7f}, -62};
/// Just outside the door, where a customer makes up their mind.
inline constexpr Vec3 ENTRANCE{DOOR_X, 0, -0.7f};

// Tables. The origin is on the floor under the middle of the desk.

inline constexpr Vec3 DESK_SIZE{1.6f, 0.75f, 0.7f};
inline constexpr Vec3 SEAT_OFFSET{0, 0, -0.65f};
/// In the order they are unlocked. The tutorial and its customers use the first two.
inline constexpr std::array<Pose, 8> TABLES{{
    {{-0.9f, 0, 6.2f}, 0},
    {{1.3f, 0, 6.2f}, 0},
    {{-2.0f, 0, 10.5f}, 0},
    {{0.2f, 0, 10.5f}, 0},
    {{2.4f, 0, 10.5f}, 0},
    {{4.6f, 0, 10.5f}, 0},
    {{6.0f, 0, 7.5f}, 90},
    {{6.0f, 0, 5.3f}, 90},
}};
/// The planter between the first two tables, as deep as their desks. They stand free, and are reached from either side.
inline constexpr Pose PLANTER{{(TABLES[0].position.x + TABLES[1].position.x) / 2, 0, TABLES[0].position.z}, 0};
inline constexpr Vec3 PLANTER_SIZE{TABLES[1].position.x - TABLES[0].position.x - DESK_SIZE.x - 0.1f, 1.0f, DESK_SIZE.z};
/// Whole in the first view, and within reach of where the player starts.
inline constexpr Pose MONITOR_BOX{{0.9f, 0, 5.1f}, -15};

// The counter and its queues. The first place of each is at the counter, and the others are staggered so that faces
// show from there.

/// It runs from the front wall to just past the head of the desk queue, and the staff go round its end. Its front is
/// the customers' side.
inline constexpr Vec3 COUNTER_SIZE{3.45f, 1.0f, 0.7f};
inline constexpr Pose COUNTER{{-3.6f, 0, COUNTER_SIZE.x / 2}, -90};
inline constexpr std::array<Pose, 4> DESK_QUEUE{{
    {{-2.7f, 0, 3.1f}, -90},
    {{-1.8f, 0, 3.5f}, -90},
    {{-0.9f, 0, 3.1f}, -90},
    {{0.0f, 0, 3.45f}, -90},
}};
inline constexpr std::array<Pose, 7> CHECKOUT_QUEUE{{
    {{-2.7f, 0, 1.1f}, -90},
    {{-1.8f, 0, 1.5f}, -90},
    {{-0.9f, 0, 1.1f}, -90},
    {{0.0f, 0, 1.35f}, -90},
    {{0.0f, 0, 2.25f}, 180},
    {{-0.9f, 0, 2.15f}, 90},
    {{-1.8f, 0, 2.4f}, 90},
}};

// The staff's side. Each size is the room that is kept free for the thing, and that people walk around.

/// On the floor under the middle of the admin computer's own desk.
inline constexpr Pose ADMIN_DESK{{-6.15f, 0, 2.8f}, -90};
inline constexpr Vec3 ADMIN_DESK_SIZE{1.3f, 0.75f, 0.65f};
/// The player's feet while shopping: below the floor, which lowers the eyes to those of someone seated.
inline constexpr Pose SHOP_ENTER{{-5.5f, -0.45f, 2.8f}, -90};
inline constexpr Pose SHOP_EXIT{{-4.9f, 0, 2.8f}, -90};

/// Every rack has a shelf at each of the heights.
inline constexpr std::array<Pose, 3> RACKS{{
    {{-6.26f, 0, 4.35f}, -90},
    {{-6.26f, 0, 5.35f}, -90},
    {{-6.26f, 0, 6.35f}, -90},
}};
inline constexpr Vec3 RACK_SIZE{0.98f, 1.95f, 0.44f};
inline constexpr std::array SHELF_HEIGHTS{0.55f, 1.0f, 1.45f};

/// Both in the order they are filled.
inline constexpr std::array<Pose, 6> COMPONENT_DELIVERIES{{
    {{-4.1f, 0, 9.5f}, 0},
    {{-5.0f, 0, 9.5f}, 0},
    {{-5.9f, 0, 9.5f}, 0},
    {{-4.1f, 0, 10.4f}, 0},
    {{-5.0f, 0, 10.4f}, 0},
    {{-5.9f, 0, 10.4f}, 0},
}};
inline constexpr std::array<Pose, 4> PRODUCT_DELIVERIES{{
    {{-4.1f, 0, 7.5f}, -90},
    {{-4.1f, 0, 8.4f}, -90},
    {{-5.0f, 0, 7.5f}, -90},
    {{-5.0f, 0, 8.4f}, -90},
}};

inline constexpr Pose TRASH_CART{{-6.1f, 0, 7.55f}, -90};
inline constexpr Vec3 TRASH_CART_SIZE{1.1f, 1.1f, 0.75f};
inline constexpr Vec3 TOOL_STAND_SIZE{0.5f, 1.4f, 0.4f};
/// With its back to the counter's front, between the heads of the two queues: near the door that a runaway makes for,
/// and clear of the way round the counter's end.
inline constexpr Pose BAT_STAND{{COUNTER.position.x + COUNTER_SIZE.z / 2 + TOOL_STAND_SIZE.z / 2, 0,
                                 (CHECKOUT_QUEUE[0].position.z + DESK_QUEUE[0].position.z) / 2},
                                COUNTER.yaw};
inline constexpr Pose BROOM_STAND{{-2.23f, 0, 7.9f}, 90};

/// Clear floor, a little above the rugs and markings. The size is along x and z.
inline constexpr Vec3 LITTER_CENTRE{0.7f, 0.012f, 4.1f};
inline constexpr Vec2 LITTER_AREA{6.0f, 1.2f};

// The street, from the club's side to the far one.

inline constexpr float NEAR_FRONTS_Z = -WALL_THICKNESS;
inline constexpr float NEAR_KERB_Z = -3.75f;
inline constexpr float FAR_KERB_Z = -10.25f;
inline constexpr float FAR_FRONTS_Z = -12.75f;
inline constexpr float ROAD_Y = -0.08f;
/// Barriers close the street this far to either side. With the house fronts they bound the player's world.
inline constexpr float STREET_HALF_LENGTH = 24;
/// Beyond them it meets a cross street, which runs between these two distances.
inline constexpr float CORNER_X = 32;
inline constexpr float STREET_END_X = 39;

/// A gap between two houses that turns a corner. People come and go behind that corner; the player cannot enter.
struct Passage {
    static constexpr float WIDTH = 2;
    static constexpr float DEPTH = 5;    ///< from the house fronts to the back wall
    static constexpr float REACH = 6.5f; ///< of the hidden leg, from the middle of the gap

    Vec3 mouth;
    float inward; ///< the sign of z going in
    float turn;   ///< the sign of x round the corner

    constexpr Vec3 RoundTheCorner(float metres) const {
        return mouth + Vec3(turn * metres, 0, inward * (DEPTH - WIDTH / 2));
    }
    constexpr Vec3 Start() const { return RoundTheCorner(3.2f); }
    /// A leaving customer vanishes 2 m short of it.
    constexpr Vec3 End() const { return RoundTheCorner(5.6f); }
};

inline constexpr Passage CLUB_PASSAGE{{7.75f, 0, NEAR_FRONTS_Z}, 1, 1};
inline constexpr Passage WEST_PASSAGE{{-19, 0, NEAR_FRONTS_Z}, 1, 1};
inline constexpr Passage EAST_PASSAGE{{22, 0, NEAR_FRONTS_Z}, 1, -1};
inline constexpr Passage FAR_WEST_PASSAGE{{-20, 0, FAR_FRONTS_Z}, -1, 1};
inline constexpr Passage FAR_EAST_PASSAGE{{20, 0, FAR_FRONTS_Z}, -1, -1};
inline constexpr std::array PASSAGES{CLUB_PASSAGE, WEST_PASSAGE, EAST_PASSAGE, FAR_WEST_PASSAGE, FAR_EAST_PASSAGE};

struct Route {
    Vec3 start;
    Vec3 end;
};

/// Customers mostly come by the short way, and leave by a long one, on which a runaway can be caught.
inline constexpr std::array<Route, 3> CUSTOMER_ROUTES{{
    {CLUB_PASSAGE.Start(), WEST_PASSAGE.End()},
    {CLUB_PASSAGE.Start(), EAST_PASSAGE.End()},
    {WEST_PASSAGE.Start(), EAST_PASSAGE.End()},
}};
/// Also where the tutorial's first customer starts.
inline constexpr Route FIRST_CUSTOMER_ROUTE = CUSTOMER_ROUTES[0];
/// Where pedestrians appear and turn round.
inline constexpr std::array STREET_POINTS{WEST_PASSAGE.Start(), EAST_PASSAGE.Start(), FAR_WEST_PASSAGE.Start(),
                                          FAR_EAST_PASSAGE.Start()};

} // namespace content::layout
