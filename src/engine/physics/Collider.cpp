/*
 * Enters the collider in the physics world while it is enabled, and works out points of its box
 * through the object's transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

Vec3 Collider::WorldCenter() const {
    return Object().ToWorld(_center);
}

Vec3 Collider::NearestPointOfBounds(Vec3 point) const {
    // A negative size would otherwise put the clamp's lower bound above its upper one.
    const Vec3 half = glm::abs(_size) / 2.0f;
    return Object().ToWorld(glm::clamp(Object().ToLocal(point), _center - half, _center + half));
}

void Collider::OnEnable() {
    GetScene().GetSystem<Physics>()._world->Add(*this);
}

void Collider::OnDisable() {
    GetScene().GetSystem<Physics>()._world->Remove(*this);
}

} // namespace engine
