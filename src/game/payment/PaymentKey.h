#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"

namespace engine {
class Button;
}

namespace game {

class AudioManager;

/// What a digit, note or coin key does with its value.
using ValueAction = std::function<void(float)>;

/// Has a key run `action` and then sound, whether or not the panel took the press.
void BindPaymentKey(engine::Button& key, engine::Action action, AudioManager& audioManager,
                    const engine::AudioClip& sound);

} // namespace game
