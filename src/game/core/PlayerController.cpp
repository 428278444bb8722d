/*
 * Drives the player each frame while control is on: input becomes a smoothed velocity, the drag
 * becomes a smoothed turn, and the resulting speed decides the footsteps. Yaw turns the whole
 * body, while pitch turns only the camera container, so looking up or down does not tilt the
 * walking direction. Two separate states stop the player: the control flag, and being seated,
 * which disables the component itself.
 */
#include "game/core/PlayerController.h"

#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerRotationController.h"
#include "game/presentation/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// Degrees in a frame, far less than anyone can see.
constexpr float SMALLEST_TURN = 1e-5f;

} // namespace

using engine::Time;
using engine::Vec2;
using engine::Vec3;

void PlayerController::Construct(GameManager& gameManager, PlayerRotationController& playerRotation,
                                 engine::Joystick& joystick, AudioManager& audioManager) {
    _gameManager = gameManager;
    _playerRotation = playerRotation;
    _movementJoystick = joystick;
    _audioManager = audioManager;
    _characterController = Object().Get<engine::CharacterController>();
    _rigidbody = Object().Get<engine::RigidBody>();
    _collider = Object().Get<engine::Collider>();
}

// Unlike sitting down, this leaves the component enabled and the collider as it is. Both write the
// character controller and the kinematic flag, so the later call decides those two.
void PlayerController::SetActiveControll(bool state) {
    _characterController->SetEnabled(state);
    _canControll = state;
    _rigidbody->SetKinematic(!state);
}

void PlayerController::EnterPos(Vec3 endPos, Vec3 endRot) {
    SetSeated(true);
    // Ends a seat move that is still running, so that two tweens do not pull at the same object.
    engine::tween::KillAll(Object());
    engine::Sequence(Object())
        .Append(ArcTo(endPos, 0.5f).SetEase(engine::Ease::InOutQuad))
        .Join(engine::tween::Rotate(Object(), endRot, TWEEN_DURATION).SetEase(engine::Ease::InOutQuad));
}

void PlayerController::ExitPos(Vec3 endPos) {
    engine::tween::KillAll(Object());
    // The player stays seated until the arc is done. With the collider and character controller
    // off, nothing blocks the way out, and walking cannot disturb the tween.
    ArcTo(endPos, 0.3f).OnComplete([this] { SetSeated(false); });
}

void PlayerController::OnStart() {
    _startPos = Object().Position();
    // Starts from the pitch set in the scene, so that the first look does not snap the camera
    // level.
    _xRotation = _cameraContainer->Euler().x;
    _gameManager->OnNewDay.Add(this, &PlayerController::ResetPos);
}

void PlayerController::Update() {
    if (_canControll) {
        Move();
        Look();
        PlayFootsteps();
    }
}

void PlayerController::Move() {
    const Vec2 input =
        Vec2(_movementJoystick->Horizontal(), _movementJoystick->Vertical()) + engine::Input::Current().Axes();
    // Flattening takes out any tilt, and normalizing makes up for the length this loses, so speed
    // depends on the input alone.
    const Vec3 forward = engine::Normalized(engine::Flattened(Object().Forward()));
    const Vec3 right = engine::Normalized(engine::Flattened(Object().Right()));
    const float magnitude = glm::length(input);

    // Let go, the body slows down the way it was going.
    const Vec3 direction = engine::Normalized(magnitude == 0 ? _velocity : forward * input.y + right * input.x);
    // Only the speed is smoothed; the direction changes at once. With the stick half way and a
    // base speed of 5, the speed eases towards 2.5.
    _velocity = direction * engine::SmoothDamp(glm::length(_velocity), magnitude * baseMoveSpeed, _velocitySmoothSpeed,
                                               movementSmoothTime, Time::Delta());
    _characterController->SimpleMove(_velocity);
}

void PlayerController::Look() {
    _lockAxis = _playerRotation->TouchDist;
    // The smoothed value is a turn per frame, not an angle. A drag of 20 pixels at a sensitivity
    // of 0.1 eases towards 2 degrees in that frame, and the turn fades out once the drag stops.
    _xMove = engine::SmoothDamp(_xMove, _lockAxis.x * _sensivity, _xVelocity, smoothTime, Time::Delta());
    _yMove = engine::SmoothDamp(_yMove, _lockAxis.y * _sensivity, _yVelocity, smoothTime, Time::Delta());

    // The limit stops the view at straight up and straight down, so it cannot tip over backwards.
    _xRotation = std::clamp(_xRotation - _yMove, -90.0f, 90.0f);
    _cameraContainer->SetLocalEuler({_xRotation, 0, 0});
    // Turning the body anew from its own angles rounds it, and some angles round back and forth for ever: the view
    // would never hold still. So a turn too small to see is not made.
    if (std::abs(_xMove) > SMALLEST_TURN) {
        Object().SetEuler({0, Object().Euler().y + _xMove, 0});
    }
}

void PlayerController::PlayFootsteps() {
    if (glm::length(_velocity) <= _minMoveMagnitudeForSound) {
        // A timer at zero makes the first step sound in the frame the player sets off, instead of
        // one interval later.
        _footstepTimer = 0;
        return;
    }
    _footstepTimer -= Time::Delta();
    if (_footstepTimer <= 0) {
        _footstepTimer = _footstepRate;
        _audioManager->PlayFootstepSfx(engine::Random::Current().Pick(_footstepSounds));
    }
}

void PlayerController::ResetPos() {
    // A seated player has this component disabled and is left in the seat when a new day starts.
    if (IsEnabled()) {
        Object().SetPosition(_startPos);
    }
}

void PlayerController::SetSeated(bool seated) {
    SetEnabled(!seated);
    _characterController->SetEnabled(!seated);
    _rigidbody->SetKinematic(seated);
    _collider->SetEnabled(!seated);
}

// Builds the path through the midpoint raised by the height: from x 0 to x 2 on the floor with
// height 0.5, the middle point is at x 1, half a metre up.
engine::Tween PlayerController::ArcTo(Vec3 endPos, float height) {
    const Vec3 start = Object().Position();
    return engine::tween::Path(Object(), {start, (start + endPos) / 2.0f + engine::UP * height, endPos},
                               TWEEN_DURATION);
}

} // namespace game
