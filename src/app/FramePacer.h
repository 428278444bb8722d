#pragma once

#include <chrono>

namespace app {

/// Holds a frame rate by sleeping, for the displays that do not hold one themselves.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last. A rate of 0 never sleeps.
    float Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace app
