#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

Vec3 Collider::WorldCenter() const {
    return Object().ToWorld(_center);
}

void Collider::OnEnable() {
    GetScene().GetSystem<Physics>()._world->Add(*this);
}

void Collider::OnDisable() {
    GetScene().GetSystem<Physics>()._world->Remove(*this);
}

} // namespace engine
