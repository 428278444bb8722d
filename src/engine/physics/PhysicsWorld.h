#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"

#include <array>
#include <functional>

class btDiscreteDynamicsWorld;

namespace engine {

class CharacterController;

/// In metres a second, each second.
inline constexpr float GRAVITY = 9.81f;

/// The inside of `Physics`: the library's world, with a body for every running collider.
class PhysicsWorld {
public:
    enum Group { SCENERY = 1, PILING = 2, GHOSTLY = 4 };
    using Filter = std::function<bool(const PhysicsBody&)>;

    /// By layer.
    std::array<Solidity, 32> solidities{};
    Registry<CharacterController> characters;

    PhysicsWorld();
    ~PhysicsWorld();

    btDiscreteDynamicsWorld& Library();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    std::size_t BodyCount() const { return _bodies.size(); }
    const PhysicsBody* BodyOn(const SceneObject& object) const;

    void FollowScene();
    void Step(float seconds);

    /// A ray when the radius is 0.
    std::optional<RaycastHit> Cast(Vec3 from, Vec3 to, float radius, const Filter& filter);
    struct Surroundings {
        std::vector<RoundedBox> scenery;
        std::vector<RoundedBox> jostlers;
    };
    /// What stands in a character's way.
    Surroundings SolidsNear(Vec3 point, float distance);
    /// The move that ends a body's deepest overlap with scenery; zero when there is none.
    Vec3 WayOutOfScenery(btRigidBody& twin);

    void WakeAround(const PhysicsBody& body);
    void DropJointsTo(const PhysicsBody& body);

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
    std::vector<std::unique_ptr<PhysicsBody>> _bodies;
    float _secondsOwed = 0; ///< of frames too short to be stepped
};

} // namespace engine
