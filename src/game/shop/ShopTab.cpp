/*
 * Wires a tab's button and, when its page is shown or hidden, scales that button relative to the
 * size noted in WireButton.
 */
#include "game/shop/ShopTab.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/VibrationController.h"

namespace game {

void ShopTab::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
}

void ShopTab::WireButton(engine::Action select, AudioManager& audioManager, const engine::AudioClip& clickSFX) {
    // The button must be set and at rest here, since this size is the base for each later scaling.
    _initialScale = _button->Object().LocalScale();
    _button->OnClick.Clear();
    _button->OnClick.Add(&audioManager, [select = std::move(select), &audioManager, clickSFX] {
        select();
        audioManager.PlaySfx(clickSFX);
        VibrationController::CallVibration("UI OnlineShop Btn", engine::HapticPreset::LightImpact);
    });
}

void ShopTab::ShowPage(bool shown, float buttonScale, float seconds) {
    if (!_view) {
        return;
    }
    _view->SetActive(shown);
    if (_button) {
        // Scaling from the noted size keeps repeated calls from adding up: 1.2 twice still gives
        // 1.2, and 1 restores it.
        engine::tween::Scale(_button->Object(), _initialScale * buttonScale, seconds);
    }
}

} // namespace game
