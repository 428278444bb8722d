#pragma once

#include "engine/physics/RoundedBox.h"

#include <memory>

class btCollisionShape;
class btRigidBody;
class btTypedConstraint;

namespace engine {

class Collider;
class PhysicsWorld;
class RagdollJoint;
class RigidBody;
class SceneObject;

/// A running collider's twin in the physics library. It is made anew whenever its size, layer or freedom changes.
class PhysicsBody {
public:
    PhysicsBody(Collider& collider, PhysicsWorld& world);
    ~PhysicsBody();

    Collider& GetCollider() const { return _collider; }
    const RoundedBox& Shape() const { return _shape; }
    int Layer() const { return _form.layer; }
    /// Moved by the simulation.
    bool IsLoose() const { return _twin && _form.loose; }
    bool IsAwake() const;
    /// Solid, and not moved by the simulation.
    bool IsScenery() const;
    /// Shoves characters, and is not moved by the simulation.
    bool IsJostling() const;
    /// How many objects are above its own.
    int Depth() const { return _depth; }

    /// Catches up with what the game did to the collider and its object.
    void FollowScene();
    /// Before a step of a loose body: joins it, frees it from the wall it was let go in, and gives it its impulse.
    void PrepareStep();
    /// After that step. Bones must come after those above them.
    void MoveObject();

    void WakeIfNear(const PhysicsBody& other);
    void DropJointTo(const PhysicsBody& other);

private:
    struct Form {
        Vec3 size{0}; ///< in the world; zero when it is not there
        int layer = 0;
        bool loose = false;
    };

    bool IsSolid() const;
    void Make();
    void Unmake();
    void MoveTwin();
    void Join();
    void ReturnToCharacter();

    Collider& _collider;
    SceneObject& _object;
    PhysicsWorld& _world;
    bool _introduced = false;
    RigidBody* _rigidBody = nullptr;
    const RagdollJoint* _jointSettings = nullptr;

    // What was last seen of the collider.
    unsigned _poseVersion = 0;
    Vec3 _center{0};
    Vec3 _size{0};

    Form _form;
    RoundedBox _shape;
    int _depth = 0;
    std::unique_ptr<btCollisionShape> _twinShape;
    std::unique_ptr<btRigidBody> _twin;
    std::unique_ptr<btTypedConstraint> _joint;
};

} // namespace engine
