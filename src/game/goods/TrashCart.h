#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/data/IInteractable.h"

namespace engine {
class Outline;
} // namespace engine

namespace game {

class AudioManager;
class BoxBase;
class BoxController;

/// Swallows the carried box. Its object carries a collider and an outline.
class TrashCart : public engine::Component, public IInteractable {
public:
    /// Raised when a trashed box has shrunk away.
    static inline engine::Event<BoxBase&> OnBoxDestroy;

    // Set by the scene.
    /// The open lid's local Euler angles are (this, 90, 0).
    float _lidOpenAngle = 90;
    float _lidAnimationDuration = 0.5f;
    /// The height of the throw's arc.
    float _throwPower = 0.7f;
    float _throwDuration = 1.3f;
    engine::Ref<engine::SceneObject> _lid;
    engine::Ref<engine::SceneObject> _trashPos;
    engine::AudioClip _throwSfx;
    engine::AudioClip _trashSfx;

    /// Raised as the player uses the cart with a box.
    engine::Event<> onTrashed;

    void Construct(BoxController& boxController, AudioManager& audioManager);

    void Interact() override;
    void OnRay(bool isRay) override;
    bool CanInteract() const override { return _canInteract; }
    void SetCanInteract(bool canInteract) { _canInteract = canInteract; }
    std::string_view NameType() const override { return "Trash"; }

private:
    void OnCreate() override;

    bool IsBoxOffered() const;
    void AnimateLidAndThrow();
    void FinishOff(BoxBase& box);

    engine::Ref<BoxController> _boxController;
    engine::Ref<AudioManager> _audioManager;
    engine::Ref<engine::Outline> _outline;
    engine::Vec3 _initialLidRotation{0};
    bool _canInteract = true;
};

} // namespace game
