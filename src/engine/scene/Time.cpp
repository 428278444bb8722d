/*
 * Moves the clock on by one frame, clamping before scaling: 0.5 s at scale 2 adds 0.2 s.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
    _unscaledDelta = std::clamp(realSeconds, 0.0f, LONGEST_FRAME);
    _delta = _unscaledDelta * _scale;
    _now += _delta;
    ++_frame;
}

} // namespace engine
