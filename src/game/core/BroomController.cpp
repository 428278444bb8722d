/*
 * Cleans one piece of garbage at a time. Seek finds it by ray each frame, and Sweep passes it the
 * button's state, which Run keeps in IsActive. Letting a piece go always runs through
 * ForgetGarbage, so that it is told the ray has left.
 */
#include "game/core/BroomController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Scene.h"
#include "game/club/Garbage.h"
#include "game/presentation/AudioManager.h"

namespace game {

void BroomController::OnInteract() {
    PutBackUnlessAt({"Table", "InstrumentHolder"});
}

void BroomController::Run(bool value) {
    IsActive = value;
    _animator->SetBool("Run", value);
    if (value && _currentGarbage) {
        _effect->Play();
        _audioManager->PlaySfx(_sfx);
        return;
    }
    StopEffectSoon();
    // Place turns the animator off before it calls Run(false), which makes this true and releases
    // the garbage, as Seek no longer runs then.
    if (!IsInHand()) {
        ForgetGarbage();
    }
}

void BroomController::Seek(engine::Ray view) {
    const auto hit = GetScene().GetSystem<engine::Physics>().Raycast(view, _rayRange, _layer);
    if (!hit && _currentGarbage) {
        ForgetGarbage();
        StopEffectSoon();
    } else if (Garbage* garbage = hit ? hit->collider->Object().Find<Garbage>() : nullptr) {
        Sweep(*garbage);
    }
}

void BroomController::Sweep(Garbage& garbage) {
    if (_currentGarbage != &garbage) {
        ForgetGarbage();
        _currentGarbage = garbage;
    }
    garbage.Cleaning(IsActive);
    garbage.OnRay(true);
    // Covers a button held before the ray reached the garbage, when Run had nothing to start the
    // effect for.
    if (IsActive && !_effect->IsPlaying()) {
        _effect->Play();
    }
}

void BroomController::ForgetGarbage() {
    if (Garbage* garbage = std::exchange(_currentGarbage, nullptr)) {
        garbage->OnRay(false);
    }
}

void BroomController::StopEffectSoon() {
    if (!_stopCoroutine.IsRunning()) {
        _stopCoroutine = After(0, [this] { _effect->Stop(); });
    }
}

} // namespace game
