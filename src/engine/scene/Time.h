#pragma once

#include "engine/scene/Ambient.h"

namespace engine {

/// The game's clock, in seconds. Scaled time is real time multiplied by the time scale.
class Time : public Ambient<Time> {
public:
    /// A longer frame counts as this long, so that a stall does not throw the game forward.
    static constexpr float LONGEST_FRAME = 0.1f;

    /// Scaled seconds since the process began to play.
    static float Now() { return static_cast<float>(Current()._now); }
    static float Delta() { return Current()._delta; }
    static float UnscaledDelta() { return Current()._unscaledDelta; }
    static long Frame() { return Current()._frame; }
    static float Scale() { return Current()._scale; }
    static void SetScale(float scale) { Current()._scale = scale; }

    /// Begins a frame that took `realSeconds`.
    void Advance(float realSeconds);

private:
    double _now = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    long _frame = 0;
};

} // namespace engine
