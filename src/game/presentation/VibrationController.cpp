/*
 * Passes haptic pulses through one gate and lets a toggle button open or close it. The on/off flag
 * and the time of the next permitted pulse are static and shared by all callers, while the image
 * and its colours belong to the toggle. OnStart loads the stored setting into the flag, and
 * ChangeState flips it, repaints and stores it.
 */
#include "game/presentation/VibrationController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void VibrationController::CallVibration(std::string_view /*debug*/, engine::HapticPreset haptic) {
    // A pulse at 5.0 s blocks a call at 5.05 s, which is dropped rather than queued; a call at 5.2
    // s plays.
    if (_isActive && engine::Time::Now() >= _timeNextVibrate) {
        engine::Haptics::Current().Play(haptic);
        _timeNextVibrate = engine::Time::Now() + vibration_calldown_delay;
    }
}

int VibrationController::State() {
    return engine::Preferences::Current().GetInt(vibration_save_key, 1);
}

void VibrationController::SetState(int state) {
    engine::Preferences::Current().SetInt(vibration_save_key, state);
}

void VibrationController::ChangeState() {
    _isActive = !_isActive;
    ShowState();
    SaveState();
    // Comes after the flip, so switching on can be felt and switching off stays silent.
    CallVibration();
}

void VibrationController::TweenAnimation() {
    using namespace engine::tween;
    KillAll(Object());
    engine::Sequence(Object())
        .Append(Scale(Object(), engine::Vec3(0.8f), vibration_tween_duration))
        .Join(Rotate(Object(), {0, 0, 50}, vibration_tween_duration).OnComplete([this] { ShowState(); }))
        .Append(Scale(Object(), engine::Vec3(1), vibration_tween_duration))
        .Join(Rotate(Object(), {0, 0, 0}, vibration_tween_duration))
        .UseUnscaledTime();
}

void VibrationController::OnStart() {
    LoadState();
    _image = Object().Get<engine::Image>();
    // Must be read before ShowState, which may paint the image in the inactive colour.
    _activeColor = _image->GetColor();
    ShowState();
}

void VibrationController::ShowState() {
    _image->SetColor(_isActive ? _activeColor : _deactiveColor);
}

} // namespace game
