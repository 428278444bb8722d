/*
 * Computes the easing curves as plain functions of the fraction `t`, each running from 0 to 1.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

#include <cmath>

namespace engine {
namespace {

/// Makes the back eases overshoot by a tenth.
constexpr float OVERSHOOT = 1.70158f;

// The cubic dips to about -0.1 near t = 0.42. `OutBack` mirrors it, peaking near 1.1 at 0.58.
float InBack(float t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

} // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        // Both halves give 0.5 at the middle, so the curve has no jump.
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutSine:
        return std::sin(t * PI / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * PI)) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(1 - t);
    }
    return t;
}

float EaseInOut(float fraction) {
    return glm::smoothstep(0.0f, 1.0f, fraction);
}

} // namespace engine
