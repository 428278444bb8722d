/*
 * Couples game objects to walkers of the Detour crowd, one slot number indexing both the library's
 * agents and _members. In each Step, objects are read first, then the library advances in short
 * sub-steps, and at the end the walkers' positions are written back to the objects. Steer runs
 * before each library update to check arrival and progress and to set how the walker treats its
 * neighbours. placedAt ties the two sides together: an object found elsewhere was moved by the
 * game, and its walker has to follow.
 */
#include "engine/navigation/Crowd.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/scene/SceneObject.h"

#include <DetourCrowd.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int MOST_AGENTS = 64;
// Longer frames are divided: 0.1 seconds becomes three sub-steps of about 0.033.
constexpr float LONGEST_STEP = 0.035f;
constexpr float ADOPTING_DISTANCE = 2;
constexpr float ARRIVAL_DISTANCE = 0.02f;
constexpr float NEIGHBOUR_RANGE = 1.8f;
// So short that an agent using it finds practically no neighbours to avoid or to be pushed by.
constexpr float NO_RANGE = 0.001f;
constexpr float TURN_DEGREES_A_SECOND = 360;
constexpr float CLIMB_METRES_A_SECOND = 1.5f;

// An agent is held up when it has come less than this much nearer between two looks.
constexpr float SECONDS_BETWEEN_LOOKS = 1;
constexpr float LEAST_PROGRESS = 0.25f;
/// Not even a character that cannot be shoved aside holds an agent up for longer than this, in seconds.
constexpr float LONGEST_WAIT = 20;

constexpr unsigned char STEERING = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

float LevelDistance(Vec3 a, Vec3 b) {
    return glm::length(Flattened(a - b));
}

} // namespace

Crowd::Crowd(const NavigationMesh& mesh, float radius)
    : _mesh(mesh), _radius(radius), _crowd(std::make_unique<dtCrowd>()), _members(MOST_AGENTS) {
    // Without a mesh the library crowd stays uninitialised. Neither Add hands out a slot then, so
    // Step finds nobody walking and makes no update.
    if (!mesh._mesh) {
        return;
    }
    _crowd->init(MOST_AGENTS, radius, mesh._mesh.get());
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

std::optional<int> Crowd::Add(NavigationAgent& agent) {
    const std::optional<Vec3> position = _mesh.NearestPosition(agent.Object().Position(), ADOPTING_DISTANCE);
    if (!position) {
        return std::nullopt;
    }
    const dtCrowdAgentParams settings{
        .radius = _radius, .height = 2, .collisionQueryRange = NO_RANGE, .pathOptimizationRange = 10};
    const int slot = _crowd->addAgent(glm::value_ptr(*position), &settings);
    if (slot < 0) {
        Log::Error("There is no room for another navigation agent");
        return std::nullopt;
    }
    // placedAt matches the position given to the object on the next line, so FollowObject does not
    // take the adoption for a move by the game.
    _members[slot] = {.agent = &agent, .placedAt = *position};
    agent.Object().SetPosition(*position);
    return slot;
}

std::optional<int> Crowd::Add(NavigationObstacle& obstacle) {
    if (!_mesh._mesh) {
        return std::nullopt;
    }
    const Vec3 position = obstacle.Object().Position();
    const dtCrowdAgentParams settings{.radius = obstacle.Radius(), .height = 2, .collisionQueryRange = 0};
    const int slot = _crowd->addAgent(glm::value_ptr(position), &settings);
    if (slot < 0) {
        Log::Error("There is no room for another navigation obstacle");
        return std::nullopt;
    }
    // Marked as off the mesh, it is neither steered nor moved by the library, yet the others see it as a neighbour.
    Walker(slot).state = DT_CROWDAGENT_STATE_INVALID;
    _members[slot] = {.obstacle = &obstacle, .placedAt = position};
    // Needs the member filled in above. It puts the walker at the object's own position, even off
    // the mesh, and zero seconds give it zero velocity.
    FollowObstacle(slot, 0);
    return slot;
}

void Crowd::Remove(int slot) {
    _crowd->removeAgent(slot);
    _members[slot] = {};
}

bool Crowd::SetDestination(int slot, Vec3 destination) {
    // Catches up with a moved object first, so that the route starts where the object now is. If
    // the agent was walking, this plans the old destination again before the new one replaces it.
    FollowObject(slot);
    dtCrowdAgent& walker = Walker(slot);
    const auto route = _mesh.FindRoute({walker.corridor.getFirstPoly(), PositionOf(slot)}, destination);
    if (!route) {
        return false;
    }
    // The library would find the path over the next frames, so it is handed a finished one.
    _crowd->requestMoveTarget(slot, route->polygons.back(), glm::value_ptr(route->end));
    // requestMoveTarget has just filled in targetPos, where the corridor is to end. Marking the
    // target as valid afterwards keeps the library from starting a search of its own.
    walker.corridor.setCorridor(walker.targetPos, route->polygons.data(), static_cast<int>(route->polygons.size()));
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.boundary.reset();

    Member& member = _members[slot];
    member.state = State::Walking;
    member.passing = true; // until it is clear of anyone it starts in
    member.heldUp = false;
    member.heldUpFor = 0;
    member.sinceLastLook = 0;
    // Must come after the corridor and the Walking state are set, since CornersAhead gives nothing
    // for an agent in another state.
    member.remainingAtLook = RemainingDistance(slot);
    return true;
}

void Crowd::ResetPath(int slot) {
    Halt(slot, State::Idle);
}

// Adds up the level lengths between corners, the first being the agent's own position: legs of 3
// and 4 metres give 7. Without a walking path there are no corners and the sum is 0.
float Crowd::RemainingDistance(int slot) const {
    const std::vector<Vec3> corners = CornersAhead(slot);
    float distance = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        distance += LevelDistance(corners[i - 1], corners[i]);
    }
    return distance;
}

Vec3 Crowd::SteeringTarget(int slot) const {
    const std::vector<Vec3> corners = CornersAhead(slot);
    // Corner 0 is where the agent stands, so corner 1 is the next one to reach.
    return _mesh.OnGround(corners.size() > 1 ? corners[1] : PositionOf(slot));
}

Vec3 Crowd::Velocity(int slot) const {
    return Flattened(glm::make_vec3(Walker(slot).vel));
}

Vec3 Crowd::DesiredVelocity(int slot) const {
    return Flattened(glm::make_vec3(Walker(slot).nvel));
}

void Crowd::Step(float seconds) {
    std::vector<int> walking;
    for (int slot = 0; slot < MOST_AGENTS; ++slot) {
        if (_members[slot].obstacle) {
            FollowObstacle(slot, seconds);
        } else if (_members[slot].state == State::Walking) {
            FollowObject(slot);
            walking.push_back(slot);
        }
    }
    // Rounded up, so that no sub-step exceeds LONGEST_STEP. With nobody walking the library is not
    // updated; obstacles were already placed in the loop above.
    const int steps = walking.empty() ? 0 : static_cast<int>(std::ceil(seconds / LONGEST_STEP));
    for (int i = 0; i < steps; ++i) {
        const float step = seconds / static_cast<float>(steps);
        for (const int slot : walking) {
            Steer(slot, step);
        }
        _crowd->update(step, nullptr);
        // Comes after each update because the library may have moved a walker into a firm
        // obstacle, and the next sub-step should start from the corrected position.
        KeepOutOfFirmObstacles(walking);
    }
    // The list still holds agents that arrived during a sub-step, so their objects get the final
    // position too. Heights and turns are limited over the whole frame, hence the full seconds.
    for (const int slot : walking) {
        MoveObject(slot, seconds);
    }
}

dtCrowdAgent& Crowd::Walker(int slot) const {
    return *_crowd->getEditableAgent(slot);
}

Vec3 Crowd::PositionOf(int slot) const {
    return glm::make_vec3(Walker(slot).npos);
}

std::vector<Vec3> Crowd::CornersAhead(int slot) const {
    if (_members[slot].state != State::Walking) {
        return {};
    }
    const dtPathCorridor& corridor = Walker(slot).corridor;
    return _mesh.Corners(PositionOf(slot), glm::make_vec3(corridor.getTarget()), corridor.getPath(),
                         corridor.getPathCount());
}

bool Crowd::TouchesAnother(int slot) const {
    for (int other = 0; other < MOST_AGENTS; ++other) {
        const bool isTaken = _members[other].agent || _members[other].obstacle;
        if (other != slot && isTaken &&
            LevelDistance(PositionOf(slot), PositionOf(other)) <
                Walker(slot).params.radius + Walker(other).params.radius) {
            return true;
        }
    }
    return false;
}

/// Goes on from wherever the game may have put the object.
void Crowd::FollowObject(int slot) {
    Member& member = _members[slot];
    const Vec3 position = member.agent->Object().Position();
    // The new position is stored before the comparison. SetDestination below calls back into this
    // method, and that second call then sees no movement and returns, which ends the recursion.
    if (glm::distance(std::exchange(member.placedAt, position), position) < ARRIVAL_DISTANCE) {
        return;
    }
    if (const auto place = _mesh.NearestPlace(position, ADOPTING_DISTANCE)) {
        dtCrowdAgent& walker = Walker(slot);
        std::copy_n(glm::value_ptr(place->position), 3, walker.npos);
        // The reset shrinks the corridor to the polygon underfoot, so a walking agent needs its
        // route found again. npos has to be written first, as the corridor starts from it.
        walker.corridor.reset(place->polygon, walker.npos);
        if (member.state == State::Walking) {
            SetDestination(slot, glm::make_vec3(walker.targetPos));
        }
    }
}

/// Where it is now, and how fast it came there, for the others to see.
void Crowd::FollowObstacle(int slot, float seconds) {
    Member& member = _members[slot];
    const Vec3 position = member.obstacle->Object().Position();
    // Only level movement counts: 0.1 metres in 0.05 seconds is seen as 2 metres a second.
    const Vec3 moved = Flattened(position - std::exchange(member.placedAt, position));
    const Vec3 velocity = seconds > 0 ? moved / seconds : Vec3(0);
    dtCrowdAgent& walker = Walker(slot);
    std::copy_n(glm::value_ptr(position), 3, walker.npos);
    for (float* kept : {walker.vel, walker.dvel, walker.nvel}) {
        std::copy_n(glm::value_ptr(velocity), 3, kept);
    }
}

/// Even those who pass through everyone else.
void Crowd::KeepOutOfFirmObstacles(const std::vector<int>& walking) {
    for (int obstacle = 0; obstacle < MOST_AGENTS; ++obstacle) {
        if (!_members[obstacle].obstacle || !_members[obstacle].obstacle->IsFirm()) {
            continue;
        }
        for (const int slot : walking) {
            // After waiting this long an agent may walk through even a firm obstacle, so it cannot
            // be stuck behind one forever.
            if (_members[slot].heldUpFor >= LONGEST_WAIT) {
                continue;
            }
            dtCrowdAgent& walker = Walker(slot);
            const Vec3 away = Flattened(PositionOf(slot) - PositionOf(obstacle));
            const float apart = glm::length(away);
            const float touching = walker.params.radius + Walker(obstacle).params.radius;
            if (apart < touching && apart > ARRIVAL_DISTANCE) {
                // Pushes the walker straight out to touching distance: 0.4 apart with radii
                // summing to 0.6 adds half of away, which makes 0.6. Almost on the same spot there
                // is no usable direction, so the check above leaves the walker alone.
                const Vec3 outside = PositionOf(slot) + away * (touching / apart - 1);
                std::copy_n(glm::value_ptr(outside), 3, walker.npos);
            }
        }
    }
}

void Crowd::Steer(int slot, float seconds) {
    Member& member = _members[slot];
    // An agent that arrived in an earlier sub-step is still in Step's list.
    if (member.state != State::Walking) {
        return;
    }
    dtCrowdAgent& walker = Walker(slot);
    const float toEnd = LevelDistance(PositionOf(slot), glm::make_vec3(walker.targetPos));
    if (toEnd <= ARRIVAL_DISTANCE) {
        Halt(slot, State::Arrived);
        return;
    }

    if ((member.sinceLastLook += seconds) >= SECONDS_BETWEEN_LOOKS) {
        const float remaining = RemainingDistance(slot);
        // Compares path lengths, not positions, so walking in circles is no progress. Going from
        // 5.0 to 4.9 metres gains 0.1 and counts as held up; 4.9 to 4.5 gains 0.4 and clears it,
        // along with the time waited.
        member.heldUp = std::exchange(member.remainingAtLook, remaining) - remaining < LEAST_PROGRESS;
        member.heldUpFor = member.heldUp ? member.heldUpFor + member.sinceLastLook : 0;
        member.sinceLastLook = 0;
    }
    // Once progress resumes, passing lasts until the agent touches nobody. Ending it sooner would
    // have the library push overlapping agents apart.
    member.passing = member.heldUp || (member.passing && TouchesAnother(slot));

    // Avoidance is dear, and too coarse for the last step.
    const bool avoids = walker.nneis > 0 && toEnd > 2 * _radius;
    // Written anew for each sub-step, because Halt clears the flags and range and the game may
    // change Speed or Acceleration at any time.
    walker.params.updateFlags = STEERING | (avoids ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    walker.params.collisionQueryRange = member.passing ? NO_RANGE : NEIGHBOUR_RANGE;
    walker.params.maxSpeed = member.agent->Speed;
    walker.params.maxAcceleration = member.agent->Acceleration;
}

/// An agent that stands has no neighbours, so nobody pushes it off its place.
void Crowd::Halt(int slot, State state) {
    _members[slot].state = state;
    _crowd->resetMoveTarget(slot);
    dtCrowdAgent& walker = Walker(slot);
    // Clearing the velocities stops the walker at once instead of letting it slow down, and makes
    // Velocity exactly zero.
    std::fill_n(walker.vel, 3, 0.0f);
    std::fill_n(walker.nvel, 3, 0.0f);
    walker.params.updateFlags = 0;
    walker.params.collisionQueryRange = 0;
}

void Crowd::MoveObject(int slot, float seconds) {
    Member& member = _members[slot];
    Vec3 position = _mesh.OnGround(PositionOf(slot));
    const float climb = CLIMB_METRES_A_SECOND * seconds;
    // Spreads a step in height over several frames: at 0.02 seconds a frame the limit is 0.03
    // metres, so a kerb of 0.15 takes five.
    position.y = std::clamp(position.y, member.placedAt.y - climb, member.placedAt.y + climb);
    // Keeps the limited height, the one the object receives, so that the next FollowObject finds
    // the object where it was left.
    member.placedAt = position;

    SceneObject& object = member.agent->Object();
    object.SetPosition(position);
    // At rest there is no direction to face, so the object keeps its rotation.
    if (member.agent->UpdateRotation && !IsZero(Velocity(slot))) {
        object.SetRotation(
            RotateTowards(object.Rotation(), LookRotation(Velocity(slot)), TURN_DEGREES_A_SECOND * seconds));
    }
}

} // namespace engine
