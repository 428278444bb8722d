#include "game/presentation/HUD.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

void HUD::Show() {
    _canvasGroup->SetTakesInput(true);
    // Showing is the quicker fade, so a fade out that has only just begun would outlast it and hide the HUD for good.
    _fade.Kill();
    _fade = engine::tween::Fade(*_canvasGroup, 1, 0.7f * _tweenDuration);
}

void HUD::Hide() {
    _canvasGroup->SetTakesInput(false);
    _fade = engine::tween::Fade(*_canvasGroup, 0, _tweenDuration);
}

} // namespace game
