/*
 * Animates a button's size and tint together, from the scale and image recorded in OnCreate.
 */
#include "game/presentation/ButtonClickEffect.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

void ButtonClickEffect::OnCreate() {
    _image = Object().Get<engine::Image>();
    _initialScale = Object().LocalScale();
    _image->SetColor(_normalColor);
}

void ButtonClickEffect::AnimateTo(float scale, engine::Color color) {
    // Relative to the recorded scale, so repeated calls do not add up: 0.9 on a button of scale 2
    // gives 1.8 every time.
    engine::tween::Scale(Object(), _initialScale * scale, _scaleDuration).SetEase(engine::Ease::OutSine);
    engine::tween::Tint(*_image, color, _colorChangeDuration).SetEase(engine::Ease::OutSine);
}

} // namespace game
