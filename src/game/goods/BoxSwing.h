#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class CharacterController;
} // namespace engine

namespace game {

class PlayerController;

/// Makes a held box sway with the player's walk and lag behind their turning.
class BoxSwing : public engine::Component {
public:
    // Set by the scene.
    /// Metres of sway for each metre a second of walking.
    float _swayAmount = 0.01f;
    /// Radians a second.
    float _swaySpeed = 15;
    /// Strength of the turning lag and of the walking roll.
    float _rotateAmount = 0.01f;
    float _rotateSpeed = 15;
    /// Degrees of tilt for each degree a second of turning.
    float _tiltAmount = 1;
    float _tiltSpeed = 5;
    bool _active = false;

    void Construct(PlayerController& player);

    bool IsActive() const { return _active; }
    /// Starts swaying around the present pose.
    void Active();
    void Deactive() { _active = false; }

private:
    void OnStart() override;
    void Update() override;

    engine::Ref<PlayerController> _player;
    engine::Ref<engine::CharacterController> _characterController;
    engine::Vec3 _initialLocalPosition{0};
    engine::Quat _initialLocalRotation = engine::NO_ROTATION;
    engine::Quat _previousPlayerRotation = engine::NO_ROTATION;
    float _rotationSwayX = 0;
    float _tiltAngle = 0;
};

} // namespace game
