#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class AudioManager;
class MoneyPopupManager;

/// The club's one balance, in dollars. It lives in the preference store, so it survives a restart.
class MoneyManager : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Label> _moneyText;
    engine::AudioClip _increaseMoneyClip;
    engine::AudioClip _decreaseMoneyClip;

    void Construct(MoneyPopupManager& moneyPopupManager, AudioManager& audioManager);

    float Money() const;
    void IncreaseMonney(float amount);
    /// There is no lower bound: whoever spends checks first.
    void DecreaseMonney(float amount);

private:
    void OnStart() override;
    void Book(float signedAmount, engine::AudioClip sound);
    void RefreshLabel();

    engine::Ref<MoneyPopupManager> _moneyPopupManager;
    engine::Ref<AudioManager> _audioManager;
};

} // namespace game
