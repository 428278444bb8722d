#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Crowd;

/// Walks its object over the navigation mesh, around other agents, or through them when there is no other way.
/// Enabling it adopts the object's position; disabling it clears its path.
class NavigationAgent : public Component {
public:
    /// In metres a second.
    float Speed = 1.5f;
    /// In metres a second, each second.
    float Acceleration = 8;
    /// Whether it turns its object the way it walks.
    bool UpdateRotation = true;

    /// Running, and near enough to the mesh to have been put on it.
    bool IsOnMesh() const { return _slot.has_value(); }

    /// Finds the path at once, to the nearest position that it can reach. False when it is not on the mesh, or the
    /// destination is far from it.
    bool SetDestination(Vec3 destination);
    /// Stays true after the arrival, until the path is cleared.
    bool HasPath() const;
    /// Clears the path and stands still.
    void ResetPath();
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// The path's next corner; the agent's own position without one.
    Vec3 SteeringTarget() const;

    /// Exactly zero at rest.
    Vec3 Velocity() const;
    /// The velocity that it is speeding up or turning to.
    Vec3 DesiredVelocity() const;

    /// Puts the object there and clears the path. Works while disabled too.
    void Warp(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;

    Crowd& GetCrowd() const;

    std::optional<int> _slot; ///< in the crowd
};

} // namespace engine
