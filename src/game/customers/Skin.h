#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AnimatorOverrideController;
class Collider;
class Outline;
class RigidBody;
} // namespace engine

namespace game {

class PaymentInstrument;
class PlayerController;

/// One character that an NPC can appear as. Its object also carries the animator and the outline.
///
/// The animator needs the bools "Walk", "Run", "Pay" and "Typing", the triggers "Arguing" and "Bye", and the integer
/// "ByeIndex".
class Skin : public engine::Component {
public:
    // Set by the scene.
    float _evadeChance = 0.3f;                                               ///< of running off without paying
    std::string _name;                                                       ///< a text key
    std::vector<std::string> _reservationDialogeKey;                         ///< lines without their closing full stop
    std::shared_ptr<engine::AnimatorOverrideController> _overrideController; ///< this skin's alone
    engine::ClipPtr _idleAnimationClip;
    engine::ClipPtr _walkAnimationClip;
    std::vector<engine::Ref<engine::RigidBody>> _ragdollRigidbodies; ///< the first one takes the blow
    std::vector<engine::Ref<engine::Collider>> _ragdollColliders;
    float _hitForce = 300;
    float _upwardModifier = 0.2f;
    engine::Ref<PaymentInstrument> _cardObj; ///< none on a pedestrian
    engine::Ref<PaymentInstrument> _cashObj;
    engine::Vec3 _cardLocalPos{-0.1f, 0.03f, 0};
    engine::Vec3 _cardLocalRot{-75.1f, -271.5f, 98.1f};
    engine::Vec3 _cashLocalPos{-0.13f, 0.03f, 0};
    engine::Vec3 _cashLocalRot{-75.1f, -271.5f, 98.18f};

    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Outline> outline;

    void Construct(PlayerController& playerController);

    std::string Name() const;
    float EvadeChance() const { return _evadeChance; }
    /// One of its lines, picked anew every time.
    std::string ReservationDialogue() const;
    PaymentInstrument* cardObj() const { return _cardObj; }
    PaymentInstrument* cashObj() const { return _cashObj; }

    /// On, the body goes limp and is pushed away from the player.
    void ToggleRagdoll(bool enable);

private:
    void OnCreate() override;
    void OverrideClips();
    void AddForceRagdoll();

    engine::Ref<engine::SceneObject> _playerTransform;
};

} // namespace game
