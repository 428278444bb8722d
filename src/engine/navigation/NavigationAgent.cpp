/*
 * Passes an agent's calls on to the scene's crowd under the slot it received when enabled. Without
 * a slot, because it is disabled or was too far from the mesh, queries return resting values and
 * commands do nothing.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace engine {

bool NavigationAgent::SetDestination(Vec3 destination) {
    return _slot && GetCrowd().SetDestination(*_slot, destination);
}

bool NavigationAgent::HasPath() const {
    return _slot && GetCrowd().HasPath(*_slot);
}

void NavigationAgent::ResetPath() {
    if (_slot) {
        GetCrowd().ResetPath(*_slot);
    }
}

float NavigationAgent::RemainingDistance() const {
    return _slot ? GetCrowd().RemainingDistance(*_slot) : 0;
}

Vec3 NavigationAgent::SteeringTarget() const {
    return HasPath() ? GetCrowd().SteeringTarget(*_slot) : Object().Position();
}

Vec3 NavigationAgent::Velocity() const {
    return _slot ? GetCrowd().Velocity(*_slot) : Vec3(0);
}

Vec3 NavigationAgent::DesiredVelocity() const {
    return _slot ? GetCrowd().DesiredVelocity(*_slot) : Vec3(0);
}

void NavigationAgent::Warp(Vec3 position) {
    Object().SetPosition(position);
    if (IsRunning()) {
        // Leaving and rejoining the crowd drops the path and adopts the new position. If that is
        // too far from the mesh, the agent stays enabled but has no slot.
        OnDisable();
        OnEnable();
    }
}

void NavigationAgent::OnEnable() {
    _slot = GetCrowd().Add(*this);
}

void NavigationAgent::OnDisable() {
    if (_slot) {
        // Empties _slot along with the removal, so the freed number, which may go to another
        // member, is not used again.
        GetCrowd().Remove(*std::exchange(_slot, std::nullopt));
    }
}

Crowd& NavigationAgent::GetCrowd() const {
    return GetScene().GetSystem<Navigation>().GetCrowd();
}

} // namespace engine
