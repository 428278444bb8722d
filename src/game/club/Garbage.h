#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Outline;
} // namespace engine

namespace game {

class GarbageManager;

/// A piece of litter on the floor. Its first child is the visible part.
class Garbage : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Outline> _outline;
    /// Seconds of sweeping that remove it, and that it takes to grow in.
    float _cleaningDuration = 1;

    void Initialize(GarbageManager& garbageManager);
    /// Called in every frame in which the broom points at it; `active` while the player sweeps.
    void Cleaning(bool active);
    void OnRay(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<engine::SceneObject> _objectToClean;
    engine::Ref<GarbageManager> _garbageManager;
    /// Seconds of sweeping still needed.
    float _cleaningProgress = 0;
};

} // namespace game
