/*
 * Attaches an action and a click sound to a button.
 */
#include "game/payment/PaymentKey.h"

#include "engine/ui/Button.h"
#include "game/presentation/AudioManager.h"

namespace game {

void BindPaymentKey(engine::Button& key, engine::Action action, AudioManager& audioManager,
                    const engine::AudioClip& sound) {
    // The handler keeps its own action and sound but only refers to the audio manager, which must
    // outlive it.
    key.OnClick.Add(&audioManager, [action = std::move(action), &audioManager, sound] {
        action();
        audioManager.PlaySfx(sound);
    });
}

} // namespace game
