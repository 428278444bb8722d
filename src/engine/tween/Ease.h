#pragma once

#include <functional>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutSine, InOutSine, InBack, OutBack };

/// Maps the fraction of the time that has passed to the fraction of the way.
using Curve = std::function<float(float)>;

float Evaluate(Ease ease, float fraction);
/// The curve from (0, 0) to (1, 1) that is flat at both ends.
float EaseInOut(float fraction);

} // namespace engine
