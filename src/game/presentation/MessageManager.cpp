/*
 * Fills one label, plays a sound and runs a routine that fades the label's group in and out.
 * Construct must come before the first message, since the sound goes through the reference it
 * stores.
 */
#include "game/presentation/MessageManager.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"

namespace game {

void MessageManager::Construct(AudioManager& audioManager) {
    _audioManager = audioManager;
}

void MessageManager::DisplayCustomMessage(std::string text, engine::Color color, float waitTime, float duration) {
    _messageText->SetText(std::move(text));
    _messageText->SetColor(color);
    DisplayMessage(waitTime, duration);
    _audioManager->PlaySfx(_audioClip);
}

void MessageManager::ShowNotice(std::string_view key) {
    DisplayCustomMessage(LocalizationManager::GetTranslate(key), engine::colors::YELLOW);
}

void MessageManager::OnCreate() {
    _canvasGroup->SetAlpha(0);
}

void MessageManager::DisplayMessage(float waitTime, float duration) {
    // A routine still waiting would start its fade out in the middle of the new message, so it is
    // stopped first.
    if (std::exchange(_isDisplayed, true)) {
        _currentAnimationCoroutine.Stop();
    }
    _currentAnimationCoroutine = StartRoutine(NotEnoughMoneyAnimation(waitTime, duration));
}

engine::Routine MessageManager::NotEnoughMoneyAnimation(float waitTime, float duration) {
    engine::tween::Fade(*_canvasGroup, 1, duration);
    // The wait includes the fade in: with 1.5 and 0.3, the text stands at full opacity for about
    // 1.2 s.
    co_await engine::Seconds{waitTime};
    engine::tween::Fade(*_canvasGroup, 0, duration);
    _isDisplayed = false;
}

} // namespace game
