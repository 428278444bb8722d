/*
 * Keeps a Bullet body in step with a collider, in both directions. `FollowScene` carries the
 * game's changes to the twin, moving it or making it anew; for a loose body, `PrepareStep` and
 * `MoveObject` then surround the simulation step and carry its result back to the object. Both
 * directions share `_poseVersion`, which tells the game's moves from the simulation's own. A joint
 * belongs to the lower of the two bodies it links and has to go before either twin does.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The least side of a shape that is there at all: a box of 2 by 0 by 1 m becomes 2 by 0.002 by 1
// m.
constexpr float THINNEST = 0.002f;
constexpr float SMALLEST_SCALE = 0.001f;
constexpr float CHARACTER_REACH = 2.5f;
constexpr float DEEPEST_OVERLAP = 0.02f; // metres
constexpr int FREEING_ROUNDS = 8;

float Smallest(Vec3 vector) {
    return std::min({vector.x, vector.y, vector.z});
}

// A box is all core with no radius; the others are an upright core line with a radius around it. A
// capsule of 0.6 by 1.8 by 0.6 m gets radius 0.3 and half core 0.9 - 0.3 = 0.6. A stretched sphere
// takes its longest half side as radius, and a capsule lower than it is wide becomes a sphere. The
// pose is left to `MoveTwin`.
RoundedBox ShapeOf(Collider::Shape kind, Vec3 size) {
    const Vec3 half = size / 2.0f;
    if (kind == Collider::Shape::Box) {
        return {.halfCore = half};
    }
    const float radius = std::max({half.x, half.z, kind == Collider::Shape::Sphere ? half.y : 0});
    return {.halfCore = UP * std::max(half.y - radius, 0.0f), .radius = radius};
}

std::unique_ptr<btCollisionShape> TwinShapeOf(const RoundedBox& shape) {
    if (shape.radius == 0) {
        return std::make_unique<btBoxShape>(ToBullet(shape.halfCore));
    }
    if (shape.halfCore.y == 0) {
        return std::make_unique<btSphereShape>(shape.radius);
    }
    // Bullet wants the distance between the centres of the caps, without the caps: 1.2 m for a
    // half core of 0.6.
    return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfCore.y);
}

/// What a body is, and what it bumps into.
std::pair<int, int> GroupAndMaskOf(Solidity solidity, bool loose) {
    using Group = PhysicsWorld::Group;
    // Bullet lets two bodies touch only if each one's mask holds the other's group. Scenery
    // therefore has to name GHOSTLY for a loose `SceneryOnly` body to be stopped by it, while
    // piling bodies leave GHOSTLY out and pass through.
    if (solidity == Solidity::Solid) {
        return loose ? std::pair<int, int>(Group::PILING, Group::SCENERY | Group::PILING)
                     : std::pair<int, int>(Group::SCENERY, Group::PILING | Group::GHOSTLY);
    }
    return {Group::GHOSTLY, solidity == Solidity::SceneryOnly && loose ? Group::SCENERY : 0};
}

} // namespace

PhysicsBody::PhysicsBody(Collider& collider, PhysicsWorld& world)
    : _collider(collider), _object(collider.Object()), _world(world) {}

PhysicsBody::~PhysicsBody() {
    if (IsSolid()) {
        // Must precede `Unmake`, because `WakeIfNear` reads the bounds from this body's twin.
        _world.WakeAround(*this);
    }
    Unmake();
}

bool PhysicsBody::IsAwake() const {
    return IsLoose() && _twin->isActive();
}

// Goes by the layer that `FollowScene` last took over, which may lag behind the object's own.
bool PhysicsBody::IsSolid() const {
    return _twin && _world.solidities[_form.layer] == Solidity::Solid;
}

bool PhysicsBody::IsScenery() const {
    return !_form.loose && IsSolid();
}

bool PhysicsBody::IsJostling() const {
    return _twin && !_form.loose && _world.solidities[_form.layer] == Solidity::Jostling;
}

void PhysicsBody::FollowScene() {
    // The object may have been given its other components after the collider.
    const bool isNew = !std::exchange(_introduced, true);
    if (isNew) {
        // On a character the `RigidBody` is ignored, so the simulation never moves its collider.
        _rigidBody = _object.Find<CharacterController>() ? nullptr : _object.Find<RigidBody>();
        _jointSettings = _object.Find<RagdollJoint>();
    }

    const bool loose = _rigidBody && !_rigidBody->IsKinematic();
    // A new body counts as switched even when its layer is 0 and it is not loose, which are the
    // values `_form` starts with.
    const bool switched = isNew || loose != _form.loose || _object.Layer() != _form.layer;
    const bool moved = _object.PoseVersion() != _poseVersion;
    if (!switched && !moved && _collider.Center() == _center && _collider.Size() == _size) {
        return;
    }
    _poseVersion = _object.PoseVersion();
    _center = _collider.Center();
    _size = _collider.Size();

    const Vec3 scale = glm::abs(_object.Scale());
    const Vec3 size = Smallest(scale) < SMALLEST_SCALE ? Vec3(0) : glm::max(glm::abs(_size) * scale, THINNEST);
    // What lay on it may be left in the air. Scenery that only grows leaves what is asleep alone.
    if (IsSolid() && (switched || moved || Smallest(size - _form.size) < 0)) {
        // Runs while the twin still has its old place and size, to reach what rested there.
        // Shrinking from 1 m to 0.8 m on one axis gets here; growing to 1.2 m alone does not.
        _world.WakeAround(*this);
    }
    if (switched || !IsZero(size - _form.size)) {
        Unmake();
        _form = {size, _object.Layer(), loose};
        Make();
    } else if (_twin) {
        MoveTwin();
    }
    if (isNew && IsScenery()) {
        // The wake above could not cover this: until `Make` there was no twin to have bounds.
        _world.WakeAround(*this);
    }
}

void PhysicsBody::Make() {
    if (IsZero(_form.size)) {
        return;
    }
    _shape = ShapeOf(_collider.GetShape(), _form.size);
    // Bullet keeps a bare pointer to the shape, so the old twin must be gone before its shape is
    // replaced here.
    _twinShape = TwinShapeOf(_shape);
    _depth = 0;
    for (const SceneObject* above = _object.Parent(); above; above = above->Parent()) {
        ++_depth;
    }

    // A mass of 0 makes the body static in Bullet.
    btRigidBody::btRigidBodyConstructionInfo settings(_form.loose ? _rigidBody->Mass() : 0, nullptr, _twinShape.get());
    if (_form.loose) {
        _twinShape->calculateLocalInertia(settings.m_mass, settings.m_localInertia);
        // Thin limbs would spin faster than their joints can hold them.
        settings.m_localInertia *= _jointSettings ? 4 : 1;
    }
    settings.m_startWorldTransform = ToBullet(_collider.WorldCenter(), _object.Rotation());
    settings.m_friction = 0.8f;
    settings.m_linearDamping = 0.05f;
    settings.m_angularDamping = _jointSettings ? 0.85f : 0.3f;
    settings.m_linearSleepingThreshold = 0.2f;
    settings.m_angularSleepingThreshold = 0.8f;
    _twin = std::make_unique<btRigidBody>(settings);
    _twin->setUserPointer(this);
    if (_form.loose && !_jointSettings) {
        // A body that moves more than half its thinnest side in a step is swept, so that it does
        // not skip through a thin wall. At 0.1 m that is 0.05 m a step, with a sphere of radius
        // 0.025 m.
        _twin->setCcdMotionThreshold(Smallest(_form.size) / 2);
        _twin->setCcdSweptSphereRadius(Smallest(_form.size) / 4);
    }

    const auto [group, mask] = GroupAndMaskOf(_world.solidities[_form.layer], _form.loose);
    _world.Library().addRigidBody(_twin.get(), group, mask);
    MoveTwin();
}

void PhysicsBody::Unmake() {
    if (!_twin) {
        return;
    }
    // A joint points at both twins, so this body's own joint and those of the bodies hanging from
    // it are taken out before the twin is freed.
    if (_twin->getNumConstraintRefs() > 0) {
        DropJointTo(*this);
        _world.DropJointsTo(*this);
    }
    _world.Library().removeRigidBody(_twin.get());
    _twin.reset();
}

void PhysicsBody::MoveTwin() {
    _shape.center = _collider.WorldCenter();
    _shape.rotation = _object.Rotation();
    _twin->setCenterOfMassTransform(ToBullet(_shape.center, _shape.rotation));
    _twin->activate();
    // Refreshes the bounds at once, so that queries before the next step find the twin in its new
    // place.
    _world.Library().updateSingleAabb(_twin.get());
}

// Only for loose bodies, since `_rigidBody` is used unchecked. Joining is tried again before each
// step until the bone above is loose too. The exchanges clear the flag and the impulse, so each
// takes effect once, and the impulse comes last to push from the corrected place.
void PhysicsBody::PrepareStep() {
    if (_jointSettings && !_joint) {
        Join();
    }
    if (std::exchange(_rigidBody->_justReleased, false) && IsSolid()) {
        ReturnToCharacter();
    }
    if (const Vec3 impulse = std::exchange(_rigidBody->_pendingImpulse, Vec3(0)); !IsZero(impulse)) {
        _twin->activate();
        _twin->applyCentralImpulse(ToBullet(impulse));
    }
}

void PhysicsBody::Join() {
    const SceneObject* parent = _object.Parent();
    const RigidBody* bone = parent ? parent->FindAbove<RigidBody>() : nullptr;
    const PhysicsBody* above = bone ? _world.BodyOn(bone->Object()) : nullptr;
    if (!above || !above->IsLoose()) {
        return;
    }
    const Vec3 pivot = _object.Position();
    // Both frames sit at the object's origin, one turned like the parent and one like the object,
    // so the angles are zero when the two rotations agree. The linear limits keep Bullet's default
    // of zero, which pins the pivot.
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *above->_twin, *_twin, above->_twin->getWorldTransform().inverseTimes(ToBullet(pivot, parent->Rotation())),
        _twin->getWorldTransform().inverseTimes(ToBullet(pivot, _object.Rotation())));
    // The library measures the angles from the lower bone to the upper.
    joint->setAngularLowerLimit(ToBullet(glm::radians(-_jointSettings->HighestAngles())));
    // Negating swaps the ends: a range of -10 to 90 degrees becomes -90 to 10.
    joint->setAngularUpperLimit(ToBullet(glm::radians(-_jointSettings->LowestAngles())));
    _joint = std::move(joint);
    // `true` stops the linked bodies from colliding, and also makes Bullet count the reference
    // that `Unmake` checks.
    _world.Library().addConstraint(_joint.get(), true);
}

void PhysicsBody::DropJointTo(const PhysicsBody& other) {
    // Body A is the upper one, so this matches the joint's owner or the body it hangs from.
    if (_joint && (&other == this || &_joint->getRigidBodyA() == other._twin.get())) {
        _world.Library().removeConstraint(_joint.get());
        _joint.reset();
    }
}

// With its centre on the character's side of everything, the shortest way out of any wall is on that side too.
void PhysicsBody::ReturnToCharacter() {
    // Moves object and twin together, so that the next query starts from the new place.
    const auto moveBy = [this](Vec3 offset) {
        _object.SetPosition(_object.Position() + offset);
        MoveTwin();
    };
    for (const CharacterController* character : _world.characters.Members()) {
        const Vec3 from = character->Capsule().NearestInCore(_shape.center);
        if (glm::distance(from, _shape.center) > CHARACTER_REACH) {
            continue;
        }
        if (const auto hit = _world.Cast(from, _shape.center, 0, &PhysicsBody::IsScenery)) {
            // Stops half the thinnest side short of the wall: a hit at 1 m with a side of 0.2 m
            // leaves the centre 0.9 m from the character. Against a very near wall it stays at 0.
            const float clear = std::max(hit->distance - Smallest(_form.size) / 2, 0.0f);
            moveBy(from + Normalized(_shape.center - from) * clear - _shape.center);
        }
        // Leaving one solid may push the body into another, hence several rounds.
        for (int round = 0; round < FREEING_ROUNDS; ++round) {
            moveBy(_world.WayOutOfScenery(*_twin));
        }
        // Furniture that stands against a wall may wedge it there, or push it through.
        const bool isWedged = glm::length(_world.WayOutOfScenery(*_twin)) > DEEPEST_OVERLAP;
        if (isWedged || _world.Cast(from, _shape.center, 0, &PhysicsBody::IsScenery)) {
            // The last resort puts the centre on the nearest point of the character's core.
            moveBy(from - _shape.center);
        }
    }
}

void PhysicsBody::MoveObject() {
    const btTransform& pose = _twin->getWorldTransform();
    _shape.center = FromBullet(pose.getOrigin());
    _shape.rotation = glm::normalize(FromBullet(pose.getRotation()));
    // A jointed bone takes only the rotation; its position follows from its parent, so the
    // skeleton keeps its lengths even if the joint gives a little.
    if (_joint) {
        _object.SetRotation(_shape.rotation);
    } else {
        // Steps back from the collider's centre to the object's origin. Upright, with the twin at
        // height 3, a centre at 0.5 and a scale of 2, the origin lands at 3 - 1 = 2.
        _object.SetPose(_shape.center - _shape.rotation * (_center * _object.Scale()), _shape.rotation);
    }
    // Without this, `FollowScene` would take the simulation's move for the game's and activate the
    // twin each time, so it could not fall asleep.
    _poseVersion = _object.PoseVersion();
    _world.Library().updateSingleAabb(_twin.get());
}

void PhysicsBody::WakeIfNear(const PhysicsBody& other) {
    if (!IsLoose()) {
        return;
    }
    // Bullet widens these bounds by its contact margin, so bodies that merely touch overlap here.
    // `other` must have a twin.
    const btBroadphaseProxy& own = *_twin->getBroadphaseHandle();
    const btBroadphaseProxy& others = *other._twin->getBroadphaseHandle();
    if (TestAabbAgainstAabb2(own.m_aabbMin, own.m_aabbMax, others.m_aabbMin, others.m_aabbMax)) {
        _twin->activate();
    }
}

} // namespace engine
