/*
 * Owns the application under test and advances it in fixed frames of 1/60 second, so waiting means
 * stepping and not sleeping.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <cstdlib>

namespace support {

EngineTest::EngineTest() {
    Relaunch();
}

void EngineTest::Relaunch(const char* locale) {
    // The old application is destroyed before the locale changes and its successor opens the same
    // folder.
    _application.reset();
    setenv("LC_ALL", locale, 1);
    _application.emplace(engine::ApplicationSettings{.dataFolder = folder.Path()});
    Load([](engine::Scene&) {});
}

void EngineTest::Step(std::initializer_list<engine::InputEvent> events) {
    App().Step(FRAME, {events.begin(), events.size()});
}

void EngineTest::Wait(float seconds) {
    // Rounded to whole frames: 0.5 seconds gives 30 steps, and less than half a frame gives none.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
        Step();
    }
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / FRAME); frames > 0 && !condition(); --frames) {
        Step();
    }
    // Tested once more because the last step may have fulfilled it.
    return condition();
}

testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}

} // namespace support
