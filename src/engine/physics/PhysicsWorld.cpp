/*
 * Runs the Bullet world behind the engine's physics and answers spatial queries from it. Bullet's
 * collision objects lead back to their bodies through the user pointer, so casts and box searches
 * can put each candidate to a filter or sort it by kind. A step first brings the bodies in line
 * with the scene, then simulates, then lets the awake loose bodies move their objects. Time too
 * short to simulate is carried over.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// A little over a sixtieth of a second, so that an ordinary frame is one step.
constexpr float LONGEST_STEP = 0.02f;
/// Joints make good their slack within one step, so a very short one after a long one would fling a ragdoll away.
constexpr float SHORTEST_STEP = 0.006f;

// `twin` must have been a `btCollisionObject*` when it became a `void*`, and its user pointer must
// hold the body; neither cast checks.
const PhysicsBody& BodyOf(const void* twin) {
    return *static_cast<const PhysicsBody*>(static_cast<const btCollisionObject*>(twin)->getUserPointer());
}

/// One of the library's cast results, which asks a function what it may hit.
template <class Result>
struct Filtered : Result {
    Filtered(Vec3 from, Vec3 to, PhysicsWorld::Filter filter)
        : Result(ToBullet(from), ToBullet(to)), accepts(std::move(filter)) {}

    // Replaces Bullet's own test of groups and masks, so the filter alone decides what the cast
    // may hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepts(BodyOf(proxy->m_clientObject)); }

    PhysicsWorld::Filter accepts;
};

/// The body that a segment first comes into, among those the filter accepts. The library's own ray test closes in on
/// a convex shape by steps, and for a ray that grazes an edge or a rim may stop well short of the shape or past it.
struct NearestEntry : btBroadphaseRayCallback {
    NearestEntry(Vec3 from, Vec3 to, const PhysicsWorld::Filter& accepts) : from(from), to(to), accepts(accepts) {
        const Vec3 direction = Normalized(to - from);
        for (int axis = 0; axis < 3; ++axis) {
            // An axis the ray does not move along has no inverse, so Bullet's large number takes
            // its place. The signs tell the broadphase which side of a box the ray meets first.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = glm::distance(from, to);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const PhysicsBody& body = BodyOf(proxy->m_clientObject);
        if (!accepts(body)) {
            return true;
        }
        // The broadphase promises no order, so the smallest share wins: entries at 0.6 and then
        // 0.4 leave 0.4. An entry at exactly 1, the segment's very end, does not count.
        if (const std::optional<float> entry = body.Shape().Entry(from, to); entry && *entry < fraction) {
            fraction = *entry;
            nearest = &body;
        }
        return true;
    }

    Vec3 from;
    Vec3 to;
    const PhysicsWorld::Filter& accepts;
    const PhysicsBody* nearest = nullptr;
    float fraction = 1; ///< of the way from `from` to `to`
};

struct DeepestOverlap : btCollisionWorld::ContactResultCallback {
    explicit DeepestOverlap(const btCollisionObject& subject) : subject(subject) {
        m_collisionFilterGroup = PhysicsWorld::PILING;
        m_collisionFilterMask = PhysicsWorld::SCENERY;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet's distance is negative in an overlap. Contacts at 0.01, -0.02 and -0.05 leave a
        // way out 0.05 long; the first, a gap, gives a negative depth and is passed over.
        if (const float depth = -point.getDistance(); depth > glm::length(wayOut)) {
            // The normal points from the second object toward the first, so it is turned round
            // when the subject is the second.
            wayOut = FromBullet(point.m_normalWorldOnB) * (first->getCollisionObject() == &subject ? depth : -depth);
        }
        return 0;
    }

    const btCollisionObject& subject;
    Vec3 wayOut{0};
};

/// The pools hold what this game needs at its busiest; the library's own sizes take megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

} // namespace

// The order of the members matters: the world is built from the addresses of those above it, and
// is destroyed before them.
struct PhysicsWorld::Parts {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : _parts(std::make_unique<Parts>()) {
    Library().setGravity(ToBullet(-UP * GRAVITY));
    // Bullet then refreshes the boxes of active bodies alone during a step; a resting one that is
    // moved needs its box updated explicitly.
    Library().setForceUpdateAllAabbs(false);
}

// Defined here because `Parts` is complete only here. `_bodies` is declared after `_parts`, so the
// bodies go while the library's world still stands.
PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Library() {
    return _parts->world;
}

void PhysicsWorld::Add(Collider& collider) {
    _bodies.push_back(std::make_unique<PhysicsBody>(collider, *this));
}

void PhysicsWorld::Remove(const Collider& collider) {
    // The collider must have been added before, since the result is used without a test for the
    // end of the list.
    const auto found = std::ranges::find(_bodies, &collider, [](const auto& body) { return &body->GetCollider(); });
    // Off the list before it goes, since it looks through the list as it does.
    const std::unique_ptr<PhysicsBody> leaving = std::move(*found);
    _bodies.erase(found);
}

const PhysicsBody* PhysicsWorld::BodyOn(const SceneObject& object) const {
    const auto found =
        std::ranges::find(_bodies, &object, [](const auto& body) { return &body->GetCollider().Object(); });
    return found == _bodies.end() ? nullptr : found->get();
}

void PhysicsWorld::FollowScene() {
    for (const auto& body : _bodies) {
        body->FollowScene();
    }
}

void PhysicsWorld::Step(float seconds) {
    FollowScene();
    std::vector<PhysicsBody*> loose;
    for (const auto& body : _bodies) {
        if (body->IsLoose()) {
            body->PrepareStep();
            loose.push_back(body.get());
        }
    }
    // With nothing awake this frame's time is dropped, while time owed from earlier frames stays
    // owed.
    if (std::ranges::none_of(loose, &PhysicsBody::IsAwake)) {
        return;
    }
    // Two frames of 0.004 s show the carrying over: the first is only saved, the second makes
    // 0.008 and is stepped.
    seconds += std::exchange(_secondsOwed, 0.0f);
    if (seconds < SHORTEST_STEP) {
        _secondsOwed = seconds;
        return;
    }

    // Equal shares leave no short remainder: 0.05 s becomes three steps of about 0.0167, and 0.021
    // s two of 0.0105.
    const int steps = static_cast<int>(std::ceil(seconds / LONGEST_STEP));
    for (int i = 0; i < steps; ++i) {
        // With 0 substeps Bullet takes the given time as one step, instead of cutting it into
        // fixed ones of its own.
        Library().stepSimulation(seconds / static_cast<float>(steps), 0);
    }
    std::ranges::stable_sort(loose, {}, &PhysicsBody::Depth);
    for (PhysicsBody* body : loose) {
        if (body->IsAwake()) {
            body->MoveObject();
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::Cast(Vec3 from, Vec3 to, float radius, const Filter& filter) {
    // Without a length there is no direction, and `Entry` would divide by zero.
    if (IsZero(to - from)) {
        return std::nullopt;
    }
    // A body around the starting point is passed over, so the cast can hit what lies beyond it.
    // For a sphere only its centre counts here.
    const Filter outside = [&](const PhysicsBody& body) { return filter(body) && !body.Shape().Contains(from); };

    if (radius > 0) {
        Filtered<btCollisionWorld::ClosestConvexResultCallback> result(from, to, outside);
        const btSphereShape sphere(radius);
        Library().convexSweepTest(&sphere, ToBullet(from, NO_ROTATION), ToBullet(to, NO_ROTATION), result);
        if (!result.hasHit()) {
            return std::nullopt;
        }
        // The point is where the sphere touches the body, but the distance is how far its centre
        // travelled: a fraction of 0.4 over 10 m gives 4 m, even if the point lies further ahead.
        return RaycastHit{&BodyOf(result.m_hitCollisionObject).GetCollider(), FromBullet(result.m_hitPointWorld),
                          glm::distance(from, to) * result.m_closestHitFraction};
    }
    NearestEntry result(from, to, outside);
    _parts->broadphase.rayTest(ToBullet(from), ToBullet(to), result);
    if (!result.nearest) {
        return std::nullopt;
    }
    return RaycastHit{&result.nearest->GetCollider(), Lerp(from, to, result.fraction),
                      glm::distance(from, to) * result.fraction};
}

PhysicsWorld::Surroundings PhysicsWorld::SolidsNear(Vec3 point, float distance) {
    struct Collector : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            if (const PhysicsBody& body = BodyOf(proxy->m_clientObject); body.IsScenery()) {
                found.scenery.push_back(body.Shape());
            } else if (body.IsJostling()) {
                found.jostlers.push_back(body.Shape());
            }
            return true;
        }

        Surroundings found;
    } collector;

    FollowScene();
    // This compares bounding boxes with a cube, so shapes further off than `distance` can be found
    // as well; a cube's corner is about 1.73 times as far as its face.
    _parts->broadphase.aabbTest(ToBullet(point - distance), ToBullet(point + distance), collector);
    return std::move(collector.found);
}

Vec3 PhysicsWorld::WayOutOfScenery(btRigidBody& twin) {
    DeepestOverlap overlap(twin);
    Library().contactTest(&twin, overlap);
    return overlap.wayOut;
}

void PhysicsWorld::WakeAround(const PhysicsBody& body) {
    for (const auto& other : _bodies) {
        other->WakeIfNear(body);
    }
}

void PhysicsWorld::DropJointsTo(const PhysicsBody& body) {
    for (const auto& other : _bodies) {
        other->DropJointTo(body);
    }
}

} // namespace engine
