/*
 * Dresses one character in its own idle and walk clips, looks up its translated texts, and
 * switches its body between animation and physics. OnCreate must have filled `Animator` before the
 * ragdoll is toggled, and Construct must have supplied the player before it is switched on,
 * because the push is aimed away from them.
 */
#include "game/customers/Skin.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/core/PlayerController.h"
#include "game/customers/AnimationClipOverrides.h"
#include "game/customers/PaymentInstrument.h"
#include "game/presentation/LocalizationManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float NEWTONS_PER_HIT_FORCE = 10;

void StowProp(PaymentInstrument* prop, Vec3 localPosition, Vec3 localEuler) {
    if (prop) {
        prop->Object().SetActive(false);
        prop->Object().SetLocalPosition(localPosition);
        prop->Object().SetLocalEuler(localEuler);
    }
}

} // namespace

void Skin::Construct(PlayerController& playerController) {
    _playerTransform = playerController.Object();
}

void Skin::OnCreate() {
    Animator = Object().Get<engine::Animator>();
    outline = Object().Find<Outline>();
    OverrideClips();
    StowProp(_cardObj, _cardLocalPos, _cardLocalRot);
    StowProp(_cashObj, _cashLocalPos, _cashLocalRot);
}

void Skin::OverrideClips() {
    Animator->SetController(_overrideController);
    AnimationClipOverrides overrides(_overrideController->Overrides().size());
    // Each pair is a copy, so a new clip reaches the controller only through ApplyTo at the end.
    // Clips with other names keep the replacement they had.
    for (auto [base, replacement] : _overrideController->Overrides()) {
        if (base->Name() == "Idle") {
            replacement = _idleAnimationClip;
        } else if (base->Name() == "Walk") {
            replacement = _walkAnimationClip;
        }
        overrides.emplace_back(base, replacement);
    }
    overrides.ApplyTo(*_overrideController);
}

std::string Skin::Name() const {
    return LocalizationManager::GetTranslate(_name);
}

std::string Skin::ReservationDialogue() const {
    return LocalizationManager::GetTranslate(Random::Current().Pick(_reservationDialogeKey));
}

void Skin::ToggleRagdoll(bool enable) {
    // The animator goes off before the bodies turn dynamic, so that the two don't both drive the
    // body.
    Animator->SetEnabled(!enable);
    for (Collider* collider : _ragdollColliders) {
        collider->SetEnabled(enable);
    }
    for (RigidBody* body : _ragdollRigidbodies) {
        body->SetKinematic(!enable);
    }
    if (enable) {
        AddForceRagdoll();
    }
}

void Skin::AddForceRagdoll() {
    const Vec3 position = Object().Position();
    const Vec3 away = Normalized(position - _playerTransform->Position());
    // The blast is centred one unit from the body on the player's side, so it pushes away from the
    // player. With the default `_hitForce` of 300 its strength is 300 * 10 = 3000. The list of
    // bodies must not be empty.
    _ragdollRigidbodies.front()->AddExplosionForce(_hitForce * NEWTONS_PER_HIT_FORCE, position - away, 0,
                                                   _upwardModifier);
}

} // namespace game
