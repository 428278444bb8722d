/*
 * Builds each tween from a getter, a setter, a target and a duration. The lambdas hold the
 * component by reference, so it must outlive the tween; passing it as the first argument ties the
 * tween to it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace engine::tween {

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Value(
        group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    return Value(
        graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Color color) { graphic.SetColor(color); }, to,
        seconds);
}

Tween Slide(Slider& slider, float value, float seconds) {
    return Value(
        slider, [&slider] { return slider.Value(); }, [&slider](float now) { slider.SetValue(now); }, value, seconds);
}

} // namespace engine::tween
