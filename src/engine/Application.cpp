/*
 * Runs one frame at a time over a set of services and a replaceable scene. Step feeds the input,
 * then moves time and the scene unless paused, and rebuilds the scene last, when none of its code
 * is still running in that step.
 */
#include "engine/Application.h"

#include "engine/audio/Speakers.h"
#include "engine/device/Culture.h"
#include "engine/device/LocalAdvertising.h"
#include "engine/device/LocalAnalytics.h"
#include "engine/device/LocalHaptics.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace engine {

// Members are built in this order and destroyed in reverse, so one may rely only on those above
// it.
struct Application::Services {
    explicit Services(const ApplicationSettings& settings)
        : random(settings.seed), screen(settings.screenSize), dataFolder(settings.dataFolder) {}

    Time time;
    Random random;
    Screen screen;
    Input input;
    DataFolder dataFolder;
    Preferences preferences;
    Culture culture;
    Speakers speakers;
    LocalAdvertising advertising;
    LocalAnalytics analytics;
    LocalHaptics haptics;
};

Application::Application(const ApplicationSettings& settings)
    : _services(std::make_unique<Services>(settings)), _scene(std::make_unique<Scene>()) {}

Application::~Application() = default;

// Replaces the scene at once, so code running inside the scene should use RequestReload instead.
void Application::Load(SceneBuilder build) {
    _build = std::move(build);
    Reload();
}

void Application::Step(float realSeconds, std::span<const InputEvent> events) {
    _services->input.BeginFrame(events);
    if (IsPaused()) {
        _scene->StepPaused();
    } else {
        _services->time.Advance(realSeconds);
        _scene->Step();
    }
    // The flag is cleared first, so a request made during the rebuild counts for the next frame.
    if (std::exchange(_reloadRequested, false)) {
        Reload();
    }
}

void Application::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = IsPaused();
    if (paused) {
        _pauseReasons.insert(reason);
        _services->input.ReleaseAll();
    } else {
        _pauseReasons.erase(reason);
    }
    if (IsPaused() != wasPaused) {
        _scene->DeliverPause(paused);
    }
}

void Application::Reload() {
    // The old scene is gone before the new one exists; GetScene must not be used in between.
    _scene.reset();
    _pauseReasons.erase(PauseReason::Advertisement); // its card went with the scene
    _services->input.ReleaseAll();
    _scene = std::make_unique<Scene>();
    _build(*_scene);
    _scene->Begin();
}

} // namespace engine
