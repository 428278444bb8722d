#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/System.h"

#include <memory>
#include <optional>

namespace engine {

class Collider;
class PhysicsWorld;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0; ///< that the ray, or the sphere's centre, has travelled
};

/// What the colliders of a layer bump into. Casts see them whatever it is.
enum class Solidity {
    Solid,       ///< scenery that stops everything, and bodies that pile up
    SceneryOnly, ///< bodies that are stopped by solid scenery and touch nothing else
    Jostling,    ///< colliders that move by themselves, such as people, and shove characters aside
    Intangible,
};

/// A scene's colliders and bodies: `GetScene().GetSystem<Physics>().Raycast(...)`. Casts see things where they are now.
class Physics : public System {
public:
    Physics();
    ~Physics() override;

    /// The nearest hit. A collider that the ray starts inside is not hit.
    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers = LayerMask::All());
    /// The nearest hit. A collider that the sphere touches from the start is hit only when it moves further into it.
    std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers = LayerMask::All());
    /// Whether solid scenery on those layers lies between the two points. What the simulation moves is no obstacle.
    bool IsSceneryBetween(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());

    /// Every layer but "OnHand" is solid until this says otherwise. Call it before the scene begins.
    void SetSolidity(int layer, Solidity solidity);

    /// The colliders that are running.
    std::size_t BodyCount() const;

    void Step() override;

private:
    friend class CharacterController;
    friend class Collider;

    std::unique_ptr<PhysicsWorld> _world;
};

} // namespace engine
