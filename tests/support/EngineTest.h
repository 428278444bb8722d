#pragma once

#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace support {

/// An application on a fresh data folder, in American English, with an empty scene that has begun.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest();

    engine::Application& App() { return *_application; }
    engine::Scene& Scene() { return _application->GetScene(); }

    /// Replaces the scene with a newly built one.
    void Load(engine::SceneBuilder build) { App().Load(std::move(build)); }
    /// Starts a new application on the same data folder, under that locale. Nothing is saved first.
    void Relaunch(const char* locale = "en_US.UTF-8");

    void Step(std::initializer_list<engine::InputEvent> events = {});
    /// Steps for that many real seconds.
    void Wait(float seconds);
    /// Steps until `condition` holds; false if it does not within `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 60);

    TemporaryFolder folder;
    LogCapture log;

private:
    std::optional<engine::Application> _application;
};

/// For `EXPECT_TRUE`.
testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f);

} // namespace support
