/*
 * Gathers pushes into one pending impulse, kept beside the release flag where the friend class
 * `PhysicsBody` can reach both.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float FORCE_SECONDS = 0.02f;

} // namespace

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the same state again must not discard the gathered impulse.
    if (kinematic != _kinematic) {
        _kinematic = kinematic;
        _justReleased = !kinematic;
        _pendingImpulse = Vec3(0);
    }
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!_kinematic) {
        _pendingImpulse += impulse;
    }
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier) {
    const Collider* collider = Object().Find<Collider>();
    const Vec3 away = (collider ? collider->WorldCenter() : Object().Position()) - center;
    // At 1 m with a radius of 4 the share is 0.75, so 500 N give 7.5 newton seconds.
    const float share = radius > 0 ? std::max(1 - glm::length(away) / radius, 0.0f) : 1;
    AddImpulse(Normalized(away + UP * upwardModifier) * force * share * FORCE_SECONDS);
}

} // namespace engine
