#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <string_view>

namespace engine {
class Animator;
class Camera;
class ParticleEffect;
} // namespace engine

namespace game {

class AudioManager;
class InstrumentHolder;
class InteractController;
class PlayerController;
class UIButtonsManager;

/// A tool that goes from its stand into the player's hand, and there takes over the interact button whenever the
/// crosshair has no target.
class HandInstrumentControllerBase : public engine::Component {
public:
    static constexpr float TWEEN_DURATION = 0.5f; ///< seconds between stand and hand

    // Set by the scene.
    /// Enabled exactly while the tool is in the hand.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleEffect> _effect;
    engine::LayerMask _layer;
    float _rayRange = 3; ///< metres
    engine::AudioClip _sfx;

    void Construct(UIButtonsManager& uiButtonsManager, InteractController& interactController,
                   PlayerController& playerController, AudioManager& audioManager);
    void Init(InstrumentHolder& holder);

    /// No tool is in the hand.
    bool CanTake() const;
    bool IsInHand() const;
    void Take();
    void Place();

protected:
    /// The interact button, or Take, was pressed while the tool is held.
    virtual void OnInteract() = 0;
    /// Starts or stops using the tool.
    virtual void Run(bool value) = 0;
    /// Every frame while it is in the hand: looks for something to work on.
    virtual void Seek(engine::Ray view) = 0;

    /// Puts the tool back if the crosshair has a target that is none of these kinds.
    void PutBackUnlessAt(std::initializer_list<std::string_view> nameTypes);

    engine::Ref<AudioManager> _audioManager;
    engine::Ref<InteractController> _interactController;

private:
    void OnCreate() override;
    void Update() override;

    engine::Ref<UIButtonsManager> _uiButtonsManager;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<InstrumentHolder> _instrumentHolder;
    engine::Ref<engine::SceneObject> _takeParent;
    engine::Ref<engine::SceneObject> _placeParent;
    engine::Vec3 _startPos{0};
    engine::Quat _startRot = engine::NO_ROTATION;
};

} // namespace game
