#pragma once

#include "engine/render/draw/Frame.h"
#include "engine/render/draw/LitScenery.h"
#include "engine/render/draw/MovingMeshes.h"

namespace engine {

class Gizmos;

/// Turns one scene into frames: culls, lights, sorts and batches. It needs no GL.
class FrameComposer {
public:
    /// The scene has begun. `lightFile` is where its baked light is kept, if anywhere.
    FrameComposer(Scene& scene, const std::filesystem::path& lightFile);

    const LitScenery& GetScenery() const { return _scenery; }

    /// Adds all of the world that is in view.
    void Compose(Frame& frame, const View& view, const Gizmos& gizmos);

private:
    struct Sighted {
        const Surface* surface;
        float distance;
    };

    static void AddSolids(Frame& frame, std::vector<Batch>& batches, std::vector<Sighted> surfaces, Vec3 eye);
    static void AddTranslucent(Frame& frame, std::vector<Batch>& batches, std::vector<Sighted> surfaces, Vec3 eye);
    void AddOutline(Frame& frame, const View& view, const SceneObject& object, Color color);

    Scene& _scene;
    LitScenery _scenery;
    MovingMeshes _moving{_scenery.Probes()};
    Surface _sky;
};

} // namespace engine
