#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Ambient.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <span>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct ApplicationSettings {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{1280, 720};
};

enum class PauseReason { Background, Advertisement };

/// The running game without its window: the services, the scene and the frame. It needs no display, GL context or
/// sound device; whoever owns it passes in the time and the input, and draws its scene.
class Application : public Ambient<Application> {
public:
    explicit Application(const ApplicationSettings& settings);
    ~Application();

    /// Replaces the scene with the one that `build` makes, and begins it.
    void Load(SceneBuilder build);
    /// Has the scene built anew at the end of this frame.
    void RequestReload() { _reloadRequested = true; }
    Scene& GetScene() { return *_scene; }

    void Step(float realSeconds, std::span<const InputEvent> events = {});

    /// Game time stands still while there is any reason. The scene hears when the first comes and the last goes.
    void SetPaused(PauseReason reason, bool paused);
    bool IsPaused() const { return !_pauseReasons.empty(); }

    /// Frames a second that the owner should hold; 0 for no limit.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

private:
    struct Services;

    void Reload();

    std::unique_ptr<Services> _services;
    SceneBuilder _build;
    std::unique_ptr<Scene> _scene;
    std::set<PauseReason> _pauseReasons;
    bool _reloadRequested = false;
    int _targetFrameRate = 0;
};

} // namespace engine
