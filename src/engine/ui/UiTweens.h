#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Slider;
} // namespace engine

// Each of these tweens belongs to the component it changes.
namespace engine::tween {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
/// Of an image or a label.
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Slide(Slider& slider, float value, float seconds);

} // namespace engine::tween
