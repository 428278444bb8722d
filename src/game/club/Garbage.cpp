/*
 * Lets a piece of litter grow in when it is enabled and shrink while it is swept, then gives it
 * back to the manager's pool.
 */
#include "game/club/Garbage.h"

#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/club/GarbageManager.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/VibrationController.h"

namespace game {

using engine::Vec3;

// Needs the visible part, so OnCreate must have run before.
void Garbage::Initialize(GarbageManager& garbageManager) {
    _garbageManager = garbageManager;
    _objectToClean->SetLocalScale(Vec3(0));
}

void Garbage::OnCreate() {
    _objectToClean = Object().Children().front();
}

void Garbage::OnEnable() {
    // Runs again each time the piece leaves the pool, so an earlier sweeping leaves no trace.
    _cleaningProgress = _cleaningDuration;
    _objectToClean->SetLocalScale(Vec3(0));
    engine::tween::Scale(*_objectToClean, Vec3(1), _cleaningDuration);
}

void Garbage::Cleaning(bool active) {
    if (!active) {
        return;
    }
    const float deltaTime = engine::Time::Delta();
    _cleaningProgress -= deltaTime;
    // Takes a share of the current scale, 2% for a frame of 0.02 s and a duration of 1 s. The
    // scale therefore never quite gets to zero this way, and the countdown decides when the piece
    // is gone.
    _objectToClean->SetLocalScale(engine::Lerp(_objectToClean->LocalScale(), Vec3(0), deltaTime / _cleaningDuration));
    if (_cleaningProgress <= 0) {
        _garbageManager->ReturnToPool(this);
        VibrationController::CallVibration();
        AnalyticsEventLogger::LogOnce("clean_trash_with_mop");
    }
}

void Garbage::OnRay(bool value) {
    _outline->SetEnabled(value);
}

} // namespace game
