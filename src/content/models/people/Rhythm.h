#pragma once

#include "engine/math/Math.h"

#include <cmath>

// The curves that movements are timed with.
namespace content {

/// From 0 up to 1, down to -1 and back, once in every `period`.
inline float Sway(float time, float period = 1) {
    return std::sin(2 * engine::PI * time / period);
}

/// 1 between two moments and 0 outside them, easing over `ease` inside either end.
inline float During(float time, float from, float to, float ease) {
    return glm::smoothstep(from, from + ease, time) - glm::smoothstep(to - ease, to, time);
}

} // namespace content
