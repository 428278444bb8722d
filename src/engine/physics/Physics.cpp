/*
 * Passes casts, settings and steps on to the `PhysicsWorld` that it owns. A cast first has that
 * world catch up with the scene, so that it sees what has changed since the last step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace engine {

Physics::Physics() : System(Phase::Physics), _world(std::make_unique<PhysicsWorld>()) {
    SetSolidity(ON_HAND_LAYER, Solidity::Intangible);
}

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> Physics::SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers) {
    _world->FollowScene();
    // Normalizing makes `maxDistance` a true length, however long the direction is.
    return _world->Cast(ray.origin, ray.origin + Normalized(ray.direction) * maxDistance, radius,
                        [layers](const PhysicsBody& body) { return layers.Contains(body.Layer()); });
}

bool Physics::IsSceneryBetween(Vec3 from, Vec3 to, LayerMask layers) {
    _world->FollowScene();
    return _world
        ->Cast(from, to, 0,
               [layers](const PhysicsBody& body) { return layers.Contains(body.Layer()) && body.IsScenery(); })
        .has_value();
}

void Physics::SetSolidity(int layer, Solidity solidity) {
    // `PhysicsBody::Make` turns this into a collision group once per twin, so a twin that is
    // already made keeps its old group.
    _world->solidities[layer] = solidity;
}

std::size_t Physics::BodyCount() const {
    return _world->BodyCount();
}

void Physics::Step() {
    if (Time::Delta() > 0) {
        _world->Step(Time::Delta());
    }
}

} // namespace engine
