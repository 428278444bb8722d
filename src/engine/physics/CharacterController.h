#pragma once

#include "engine/physics/RoundedBox.h"
#include "engine/scene/Component.h"

namespace engine {

/// An upright capsule that walks: it slides along scenery, climbs kerbs and falls. Whoever jostles shoves it aside, but
/// never through scenery. Loose bodies never stand in its way, so nothing that is dropped can trap it. Casts do not see
/// it, and others may move its object at any time.
class CharacterController : public Component {
public:
    /// `center` is the middle of the capsule, from the object's origin.
    CharacterController(float radius, float height, Vec3 center) : _radius(radius), _height(height), _center(center) {}

    /// Moves at once, by this frame's time at the level part of `velocity`, under gravity. Does nothing while disabled.
    void SimpleMove(Vec3 velocity);
    /// What the last move came to, in metres a second; zero since it was last disabled.
    Vec3 Velocity() const { return _velocity; }

    /// In the world.
    RoundedBox Capsule() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _radius;
    float _height;
    Vec3 _center;
    Vec3 _velocity{0};
    float _fallSpeed = 0;
};

} // namespace engine
