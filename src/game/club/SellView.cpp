/*
 * Asks about one offered component at a time and runs the offer's action on OK. `ShowPanel` fills
 * in the texts and then replaces the OK listener; both buttons lead to `HidePanel`. `Construct`
 * must run first, as it finds the canvas group that showing and hiding use.
 */
#include "game/club/SellView.h"

#include "engine/device/Culture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/data/PCComponentConfig.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/VibrationController.h"

namespace game {

namespace {

void Pulse() {
    VibrationController::CallVibration("ClientReservationUI Btn", engine::HapticPreset::LightImpact);
}

} // namespace

void SellView::Construct() {
    _canvasGroup = Object().Get<engine::CanvasGroup>();
    _cancleBtn->OnClick.Add(this, [this] {
        HidePanel();
        Pulse();
    });
}

void SellView::ShowPanel(const PCComponentConfig* config, engine::Action action) {
    _titleText->SetText(fmt::format("{} {} {}?", LocalizationManager::GetTranslate("Text_ConfirmTheSaleOf_Key"),
                                    config->Name(), LocalizationManager::GetTranslate("Text_Component_Key")));
    _priceText->SetText(engine::Culture::General(config->Price()) + "$");
    _icon->SetSprite(config->Icon());
    SetShown(true);

    // A cancelled offer leaves its listener on the button. Without this, cancelling A and then
    // accepting B would run both actions.
    _okBtn->OnClick.Clear();
    _okBtn->OnClick.Add(this, [this, action = std::move(action)] {
        if (action) {
            action();
        }
        _okBtn->OnClick.Clear();
        Pulse();
        HidePanel();
    });
}

void SellView::HidePanel() {
    SetShown(false);
}

void SellView::SetShown(bool shown) {
    engine::tween::Fade(*_canvasGroup, shown ? 1 : 0, 0.25f);
    // Input changes at once while the fade takes 0.25 s, so a panel that is fading out takes no
    // more presses.
    _canvasGroup->SetTakesInput(shown);
}

} // namespace game
