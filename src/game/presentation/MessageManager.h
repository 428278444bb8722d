#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Label;
} // namespace engine

namespace game {

class AudioManager;

/// The toast: one line that fades in, stays and fades out. A new one replaces the one showing.
class MessageManager : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Label> _messageText;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::AudioClip _audioClip;

    void Construct(AudioManager& audioManager);

    /// `duration` is the seconds of each fade, and `waitTime` those from the start of one to the start of the other.
    void DisplayCustomMessage(std::string text, engine::Color color, float waitTime = 1.5f, float duration = 0.3f);
    /// The usual toast: the translation of a key, in yellow.
    void ShowNotice(std::string_view key);

private:
    void OnCreate() override;
    void DisplayMessage(float waitTime, float duration);
    engine::Routine NotEnoughMoneyAnimation(float waitTime, float duration);

    engine::Ref<AudioManager> _audioManager;
    bool _isDisplayed = false; ///< until the fade out begins
    engine::RoutineHandle _currentAnimationCoroutine;
};

} // namespace game
