#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Crowd;

/// Something that moves by other means, such as the player, and that agents step around as they do around each other.
/// It blocks nobody for good: one that gets nowhere for its sake walks through it, and shoves aside the character that
/// it may be.
class NavigationObstacle : public Component {
public:
    /// In metres.
    explicit NavigationObstacle(float radius) : _radius(radius) {}

    float Radius() const { return _radius; }
    /// A character that is switched off cannot be shoved aside, so nobody walks through it until it is switched on, or
    /// until they have waited for it too long.
    bool IsFirm() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Crowd& GetCrowd() const;

    float _radius;
    std::optional<int> _slot; ///< in the crowd
};

} // namespace engine
