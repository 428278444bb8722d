#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Hinges a bone, at its object's origin, to the nearest `RigidBody` above it while both are falling. Every bone has a
/// collider and a rigid body; every bone but the topmost has a joint. Falling changes the local rotation of a jointed
/// bone, and the local position too of the topmost.
class RagdollJoint : public Component {
public:
    /// The limits of the bone's Euler angles relative to the bone above, in degrees; those of the twist (y) within
    /// 80 either way. A knee is `{0, 0, 0}, {130, 0, 0}`.
    RagdollJoint(Vec3 lowestAngles, Vec3 highestAngles) : _lowestAngles(lowestAngles), _highestAngles(highestAngles) {}

    Vec3 LowestAngles() const { return _lowestAngles; }
    Vec3 HighestAngles() const { return _highestAngles; }

private:
    Vec3 _lowestAngles;
    Vec3 _highestAngles;
};

} // namespace engine
