#pragma once

#include "engine/device/Haptics.h"

#include <memory>

namespace engine {

/// Pulses the device's own vibrator, where there is one. Game controllers are left alone.
class LocalHaptics : public Haptics {
public:
    LocalHaptics();
    ~LocalHaptics() override;

    void Play(HapticPreset preset) override;

private:
    class Vibrator;

    std::unique_ptr<Vibrator> _vibrator; ///< looked for at the first pulse
};

} // namespace engine
