/*
 * Turns a swing into damage in two steps that run apart. Seek, called each frame while the bat is
 * in the hand, remembers whom a thick ray finds; the swing animation, switched by Run, later calls
 * OnHit, which damages whoever is remembered at that moment.
 */
#include "game/core/BatController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Scene.h"
#include "game/core/InteractController.h"
#include "game/data/ITakeDamage.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/VibrationController.h"

namespace game {

void BatController::PlayThrowSfx() {
    _audioManager->PlaySfx(_throwSfx);
}

void BatController::OnHit() {
    if (_takeDamage) {
        _effect->Play();
        _audioManager->PlaySfx(_sfx);
        _takeDamage->TakeDamage();
        VibrationController::CallVibration("", engine::HapticPreset::HeavyImpact);
    }
}

void BatController::DrawGizmosSelected(engine::Gizmos& gizmos) const {
    const engine::Ray view = engine::Camera::Main(GetScene())->ViewRay();
    // The same radius and range as the cast in Seek: with the defaults of 0.5 and 3, the far
    // sphere is centred 3 metres ahead.
    const engine::Vec3 reach = view.origin + view.direction * _rayRange;
    gizmos.WireSphere(view.origin, _sphereRadius, engine::colors::RED);
    gizmos.Line(view.origin, reach, engine::colors::RED);
    gizmos.WireSphere(reach, _sphereRadius, engine::colors::RED);
}

void BatController::OnInteract() {
    // While there is a victim the press is a swing, so the bat stays in the hand.
    if (!_takeDamage) {
        PutBackUnlessAt({"Table", "InstrumentHolder", "CustomerNPC"});
    }
}

void BatController::Run(bool value) {
    _animator->SetBool("Hit", value);
}

void BatController::Seek(engine::Ray view) {
    auto& physics = GetScene().GetSystem<engine::Physics>();
    const auto hit = physics.SphereCast(view, _sphereRadius, _rayRange, _layer);
    // The cast looks for people alone, so it would find them through a wall or a window as well.
    if (!hit || physics.IsSceneryBetween(view.origin, hit->point, _interactController->_interactableLayer)) {
        _takeDamage = nullptr;
    } else if (auto* victim = hit->collider->Object().Find<ITakeDamage>()) {
        _takeDamage = victim;
    }
}

} // namespace game
