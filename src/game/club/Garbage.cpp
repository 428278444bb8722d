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

void Garbage::Initialize(GarbageManager& garbageManager) {
    _garbageManager = garbageManager;
    ObjectToClean().SetLocalScale(Vec3(0));
}

void Garbage::OnEnable() {
    _cleaningProgress = _cleaningDuration;
    ObjectToClean().SetLocalScale(Vec3(0));
    engine::tween::Scale(ObjectToClean(), Vec3(1), _cleaningDuration);
}

void Garbage::Cleaning(bool active) {
    if (!active) {
        return;
    }
    const float deltaTime = engine::Time::Delta();
    _cleaningProgress -= deltaTime;
    ObjectToClean().SetLocalScale(engine::Lerp(ObjectToClean().LocalScale(), Vec3(0), deltaTime / _cleaningDuration));
    if (_cleaningProgress <= 0) {
        _garbageManager->ReturnToPool(this);
        VibrationController::CallVibration();
        AnalyticsEventLogger::LogOnce("clean_trash_with_mop");
    }
}

void Garbage::OnRay(bool value) {
    _outline->SetEnabled(value);
}

engine::SceneObject& Garbage::ObjectToClean() const {
    return *Object().Children().front();
}

} // namespace game
