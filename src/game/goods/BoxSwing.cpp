/*
 * Offsets the object from a stored rest pose on each update, by the player's speed and rate of
 * turning. `Active` stores that pose and must be called when the object is where it should rest,
 * since a call in mid-sway would make the swayed pose the new rest.
 */
#include "game/goods/BoxSwing.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/core/PlayerController.h"

#include <cmath>

namespace game {

void BoxSwing::Construct(PlayerController& player) {
    _player = player;
}

void BoxSwing::OnStart() {
    _characterController = _player->Object().Get<engine::CharacterController>();
}

void BoxSwing::Active() {
    _active = true;
    _initialLocalPosition = Object().LocalPosition();
    _initialLocalRotation = Object().LocalRotation();
    // Without this, the first update would take all turning since the last use as one frame's
    // turn.
    _previousPlayerRotation = _player->Object().Rotation();
}

void BoxSwing::Update() {
    const float deltaTime = engine::Time::Delta();
    // A frame without elapsed time would make the yaw rate divide by zero.
    if (!_active || deltaTime == 0) {
        return;
    }
    const engine::Quat playerRotation = _player->Object().Rotation();
    const float yawRate =
        engine::DeltaAngle(engine::ToEuler(_previousPlayerRotation).y, engine::ToEuler(playerRotation).y) / deltaTime;
    _previousPlayerRotation = playerRotation;
    _rotationSwayX = engine::Lerp(_rotationSwayX, _rotateAmount * yawRate * 0.01f, deltaTime * _rotateSpeed);
    // Moves a share of the way to the target each frame, so the tilt lags and fades once turning
    // stops. At 100 degrees a second, 0.02 s and the default values, the target is -100 and the
    // first step a tenth of it, -10.
    _tiltAngle = engine::Lerp(_tiltAngle, -(yawRate * _tiltAmount), deltaTime * _tiltSpeed);

    const float time = engine::Time::Now();
    const float speed = glm::length(_characterController->Velocity());
    // The walking part scales with speed, so only the turning lag is left when the player stands
    // still.
    const float sideways = speed * _swayAmount * std::sin(time * _swaySpeed) + _rotationSwayX;
    const float upward = speed * _swayAmount * std::cos(time * _swaySpeed * 0.5f);
    const float roll = speed * _rotateAmount * std::sin(time * _rotateSpeed) * 10;
    // Built from the stored pose and not from the present one, so offsets do not add up over
    // frames.
    Object().SetLocalPosition(_initialLocalPosition + engine::Vec3(sideways, upward, 0));
    Object().SetLocalRotation(_initialLocalRotation * engine::FromEuler({-_tiltAngle, 0, roll}));
}

} // namespace game
