#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets the one collider of its object fall and tumble, and moves the object with it. It does nothing while it is
/// kinematic, while that collider is off, or on an object that a `CharacterController` moves.
///
/// A body that stops being kinematic within a character's reach counts as let go by them: if it pokes into or through
/// scenery, it is first brought back to their side.
class RigidBody : public Component {
public:
    /// The mass is in kilograms.
    explicit RigidBody(float mass = 1, bool kinematic = false) : _mass(mass), _kinematic(kinematic) {}

    float Mass() const { return _mass; }
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    /// In newton seconds, through the centre of mass. A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);
    /// A force in newtons that acts for a fiftieth of a second, away from a point `upwardModifier` below `center`. It
    /// fades to nothing at `radius`; with a radius of 0 it does not fade.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier);

private:
    friend class PhysicsBody;

    float _mass;
    bool _kinematic;
    bool _justReleased = false;
    Vec3 _pendingImpulse{0};
};

} // namespace engine
