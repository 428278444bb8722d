#include "engine/audio/Dynamics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Gain to a sample. In stereo at 44.1 kHz the whole range takes 23 ms and a quarter of a second.
constexpr float FADER_STEP = 1.0f / 2048;
constexpr float LIMITER_RELEASE = 1.0f / 22050;

} // namespace

void Fader::Apply(std::span<float> samples, float wanted) {
    for (float& sample : samples) {
        _gain = std::clamp(wanted, _gain - FADER_STEP, _gain + FADER_STEP);
        sample *= _gain;
    }
}

void Limiter::Apply(std::span<float> samples) {
    for (float& sample : samples) {
        _gain = std::min(_gain + LIMITER_RELEASE, CEILING / std::max(std::abs(sample), CEILING));
        sample *= _gain;
    }
}

} // namespace engine
