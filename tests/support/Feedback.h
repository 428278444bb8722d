#pragma once

#include "engine/audio/Speakers.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Time.h"
#include "game/presentation/VibrationController.h"

#include <algorithm>
#include <vector>

namespace support {

/// The sounds played and the pulses felt while it lives. It must be gone before the next launch.
class Feedback : public engine::Entity, public engine::Haptics {
public:
    Feedback() {
        // The time of the last pulse belongs to the process, so an earlier test may have left it far ahead.
        constexpr float LATEST = 3600; // seconds
        while (pulses.empty() && game::VibrationController::IsActive() && engine::Time::Now() < LATEST) {
            game::VibrationController::CallVibration();
            engine::Time::Current().Advance(engine::Time::LONGEST_FRAME);
        }
        engine::Time::Current().Advance(engine::Time::LONGEST_FRAME);
        pulses.clear();
        engine::Speakers::Current().OnPlay.Add(this, [this](engine::AudioClip clip) { sounds.push_back(clip); });
    }

    void Play(engine::HapticPreset preset) override { pulses.push_back(preset); }

    long Count(engine::AudioClip clip) const { return std::ranges::count(sounds, clip); }
    long Count(engine::HapticPreset preset) const { return std::ranges::count(pulses, preset); }

    std::vector<engine::AudioClip> sounds;
    std::vector<engine::HapticPreset> pulses;
};

} // namespace support
