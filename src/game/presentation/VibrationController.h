#pragma once

#include "engine/device/Haptics.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The haptics toggle, on its button's image, and the gate that every pulse of the game passes.
class VibrationController : public engine::Component {
public:
    // Set by the scene.
    engine::Color _deactiveColor = engine::colors::GREY;

    /// Dropped while haptics are off, and right after another pulse. `debug` only names the caller.
    static void CallVibration(std::string_view debug = "",
                              engine::HapticPreset haptic = engine::HapticPreset::LightImpact);
    static bool IsActive() { return _isActive; }
    /// The stored setting, 1 for on and 0 for off. It takes effect when a toggle starts.
    static int State();
    static void SetState(int state);

    void ChangeState();
    /// A wiggle of the toggle.
    void TweenAnimation();

private:
    static constexpr float vibration_tween_duration = 0.2f; ///< seconds
    static constexpr float vibration_calldown_delay = 0.1f; ///< seconds between pulses, at least
    static constexpr std::string_view vibration_save_key = "vibration_save_key";

    void OnStart() override;
    static void LoadState() { _isActive = State() == 1; }
    static void SaveState() { SetState(_isActive ? 1 : 0); }
    void ShowState();

    static inline bool _isActive = true;
    static inline float _timeNextVibrate = 0;

    engine::Ref<engine::Image> _image;
    engine::Color _activeColor;
};

} // namespace game
