/*
 * Turns a preset into a strength and a duration, and rumbles the device that matches by name. The
 * first pulse looks for the device, and later ones reuse the result, even a failed search. With no
 * subsystem, match or rumble support, a pulse does nothing.
 */
#include "engine/device/LocalHaptics.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

/// In the order of `HapticPreset`.
constexpr std::array<Pulse, 4> PULSES{{{0.3f, 15}, {0.7f, 90}, {0.45f, 30}, {1, 120}}};

/// The name under which a phone's own vibrator is listed among the force-feedback devices.
constexpr std::string_view VIBRATOR_NAME = "VIBRATOR_SERVICE";

} // namespace

class LocalHaptics::Vibrator {
public:
    Vibrator() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        // Stops at the first match that opens; a match that fails to open lets the search go on.
        for (int i = 0; _started && !_device && i < SDL_NumHaptics(); ++i) {
            if (const char* name = SDL_HapticName(i); name && name == VIBRATOR_NAME) {
                _device = SDL_HapticOpen(i);
            }
        }
        _rumbles = _device && SDL_HapticRumbleInit(_device) == 0;
    }
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;
    ~Vibrator() {
        if (_device) {
            SDL_HapticClose(_device);
        }
        if (_started) {
            // Comes after the device is closed, since the device belongs to this subsystem.
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    void Play(Pulse pulse) {
        if (_rumbles) {
            SDL_HapticRumblePlay(_device, pulse.strength, pulse.milliseconds);
        }
    }

private:
    bool _started;
    SDL_Haptic* _device = nullptr;
    bool _rumbles = false;
};

// Defined here because the `unique_ptr` needs the complete `Vibrator` to delete it.
LocalHaptics::LocalHaptics() = default;
LocalHaptics::~LocalHaptics() = default;

void LocalHaptics::Play(HapticPreset preset) {
    if (!_vibrator) {
        _vibrator = std::make_unique<Vibrator>();
    }
    // `LightImpact` is 2, so it plays 30 ms at 0.45.
    _vibrator->Play(PULSES[static_cast<std::size_t>(preset)]);
}

} // namespace engine
