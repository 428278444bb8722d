#pragma once

#include "engine/navigation/NavigationMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class NavigationAgent;
class NavigationObstacle;

/// The agents that are on a mesh, each in a numbered slot, and the obstacles that they step around. The crowd library
/// steers the agents; this finds their paths at once, brings them to a dead stop, and lets one that gets nowhere pass
/// through the others.
class Crowd {
public:
    Crowd(const NavigationMesh& mesh, float radius);
    ~Crowd();

    /// Puts the agent's object on the mesh. None when it is too far from it.
    std::optional<int> Add(NavigationAgent& agent);
    /// Follows the obstacle's object wherever it goes. None when there is no mesh.
    std::optional<int> Add(NavigationObstacle& obstacle);
    void Remove(int slot);

    bool SetDestination(int slot, Vec3 destination);
    void ResetPath(int slot);
    bool HasPath(int slot) const { return _members[slot].state != State::Idle; }
    float RemainingDistance(int slot) const;
    Vec3 SteeringTarget(int slot) const;
    Vec3 Velocity(int slot) const;
    Vec3 DesiredVelocity(int slot) const;

    void Step(float seconds);

private:
    enum class State { Idle, Walking, Arrived };

    struct Member {
        NavigationAgent* agent = nullptr;             ///< none in a free slot and in an obstacle's
        const NavigationObstacle* obstacle = nullptr; ///< none in a free slot and in an agent's
        State state = State::Idle;
        Vec3 placedAt{0};        ///< where its object was last put, or an obstacle's last seen
        bool passing = false;    ///< takes no notice of the others
        bool heldUp = false;     ///< at the last look at its progress
        float heldUpFor = 0;     ///< seconds, over the looks since it last made progress
        float sinceLastLook = 0; ///< seconds
        float remainingAtLook = 0;
    };

    dtCrowdAgent& Walker(int slot) const;
    Vec3 PositionOf(int slot) const;
    std::vector<Vec3> CornersAhead(int slot) const;
    bool TouchesAnother(int slot) const;

    void FollowObject(int slot);
    void FollowObstacle(int slot, float seconds);
    void KeepOutOfFirmObstacles(const std::vector<int>& walking);
    void Steer(int slot, float seconds);
    void Halt(int slot, State state);
    void MoveObject(int slot, float seconds);

    const NavigationMesh& _mesh;
    float _radius;
    std::unique_ptr<dtCrowd> _crowd;
    std::vector<Member> _members;
};

} // namespace engine
