#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class CharacterController;
class Collider;
class Joystick;
class RigidBody;
} // namespace engine

namespace game {

class AudioManager;
class GameManager;
class PlayerRotationController;

/// The first-person body: walking, looking, footsteps, and the moves into and out of the admin's seat.
class PlayerController : public engine::Component {
public:
    static constexpr float TWEEN_DURATION = 0.5f; ///< seconds of a seat move

    // Set by the scene.
    engine::Ref<engine::SceneObject> _cameraContainer;
    engine::Ref<engine::SceneObject> _handInstrumentParent;
    float baseMoveSpeed = 5;          ///< metres a second
    float movementSmoothTime = 0.05f; ///< seconds
    float _sensivity = 0.1f;          ///< degrees a pixel
    float smoothTime = 0.1f;          ///< seconds, of the look
    std::vector<engine::AudioClip> _footstepSounds;
    float _footstepRate = 0.5f;             ///< seconds between steps
    float _minMoveMagnitudeForSound = 0.1f; ///< metres a second

    void Construct(GameManager& gameManager, PlayerRotationController& playerRotation, engine::Joystick& joystick,
                   AudioManager& audioManager);

    engine::SceneObject& HandInstrumentParent() const { return *_handInstrumentParent; }
    /// Neither locked nor seated.
    bool HasControl() const { return _canControll && IsEnabled(); }

    void SetActiveControll(bool state);
    void EnterPos(engine::Vec3 endPos, engine::Vec3 endRot);
    void ExitPos(engine::Vec3 endPos);

private:
    void OnStart() override;
    void Update() override;

    void Move();
    void Look();
    void PlayFootsteps();
    void ResetPos();
    void SetSeated(bool seated);
    engine::Tween ArcTo(engine::Vec3 endPos, float height);

    engine::Ref<GameManager> _gameManager;
    engine::Ref<PlayerRotationController> _playerRotation;
    engine::Ref<engine::Joystick> _movementJoystick;
    engine::Ref<AudioManager> _audioManager;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::CharacterController> _characterController;

    engine::Vec3 _velocity{0};
    engine::Vec3 _startPos{0};
    engine::Vec2 _lockAxis{0}; ///< this frame's drag, in pixels
    float _footstepTimer = 0;
    float _velocitySmoothSpeed = 0;
    float _xMove = 0;     ///< yaw, in degrees a frame
    float _yMove = 0;     ///< pitch, in degrees a frame
    float _xRotation = 0; ///< the camera's pitch
    float _xVelocity = 0;
    float _yVelocity = 0;
    bool _canControll = true;
};

} // namespace game
