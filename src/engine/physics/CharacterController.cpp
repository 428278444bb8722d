#include "engine/physics/CharacterController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <vector>

namespace engine {
namespace {

/// The upward part of the normal from which a contact is stood on. It lets the capsule up two thirds of its radius.
constexpr float LEAST_GROUND_NORMAL = 0.35f;
constexpr int SETTLING_ROUNDS = 3;

/// Moves the capsule out of the scenery, and answers whether it stands on something.
bool Settle(RoundedBox& capsule, const std::vector<RoundedBox>& scenery) {
    bool grounded = false;
    for (int round = 0; round < SETTLING_ROUNDS; ++round) {
        for (const RoundedBox& solid : scenery) {
            const Vec3 wayOut = solid.WayOutFor(capsule);
            if (IsZero(wayOut)) {
                continue;
            }
            const float depth = glm::length(wayOut);
            const Vec3 normal = glm::normalize(wayOut);
            if (normal.y >= LEAST_GROUND_NORMAL) {
                capsule.center.y += depth / normal.y;
                grounded = true;
            } else {
                capsule.center += Normalized(Flattened(normal)) * depth;
            }
        }
    }
    return grounded;
}

} // namespace

void CharacterController::SimpleMove(Vec3 velocity) {
    const float seconds = Time::Delta();
    _velocity = Vec3(0);
    if (!IsRunning() || seconds <= 0) {
        return;
    }
    _fallSpeed += GRAVITY * seconds;
    const Vec3 move = (Flattened(velocity) - UP * _fallSpeed) * seconds;

    RoundedBox capsule = Capsule();
    const Vec3 start = capsule.center;
    PhysicsWorld::Surroundings around =
        GetScene().GetSystem<Physics>()._world->SolidsNear(start, glm::length(move) + _height);
    // Furniture that has appeared around the character is walked out of: a push might be one through the wall.
    std::erase_if(around.scenery,
                  [&](const RoundedBox& solid) { return glm::length(Flattened(solid.WayOutFor(capsule))) >= _radius; });
    // Those who jostle come first, so that the scenery has the last word.
    std::vector<RoundedBox> solids = std::move(around.jostlers);
    solids.insert(solids.end(), around.scenery.begin(), around.scenery.end());

    const float longestStride = _radius / 3;
    const int strides = 1 + static_cast<int>(glm::length(move) / longestStride);
    Vec3 stride = move / static_cast<float>(strides);
    for (int i = 0; i < strides; ++i) {
        capsule.center += stride;
        if (Settle(capsule, solids)) {
            _fallSpeed = 0;
            stride.y = 0;
        }
    }

    if (const Vec3 moved = capsule.center - start; !IsZero(moved)) {
        _velocity = moved / seconds;
        Object().SetPosition(Object().Position() + moved);
    }
}

RoundedBox CharacterController::Capsule() const {
    return {.center = Object().Position() + _center, .halfCore = UP * (_height / 2 - _radius), .radius = _radius};
}

void CharacterController::OnEnable() {
    GetScene().GetSystem<Physics>()._world->characters.Add(*this);
}

void CharacterController::OnDisable() {
    GetScene().GetSystem<Physics>()._world->characters.Remove(*this);
    _velocity = Vec3(0);
    _fallSpeed = 0;
}

} // namespace engine
