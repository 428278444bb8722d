#pragma once

#include "engine/render/draw/Batcher.h"
#include "engine/render/draw/LitScenery.h"
#include "engine/render/draw/MovingMeshes.h"

namespace engine {

class Gizmos;

/// Turns one scene into frames: culls, lights, sorts and batches. It needs no GL.
///
/// A frame is composed in two steps, so that the first can be drawn while the second is worked out.
class FrameComposer {
public:
    /// The scene has begun. `lightFile` is where its baked light is kept, if anywhere.
    FrameComposer(Scene& scene, const std::filesystem::path& lightFile);

    const LitScenery& GetScenery() const { return _scenery; }

    /// Adds the opaque scenery and the sky, which cover the most pixels.
    void ComposeBackdrop(Frame& frame, const View& view);
    /// Adds all else of the world that is in view.
    void ComposeRest(Frame& frame, const View& view, std::vector<WorldCanvas> canvases, const Gizmos& gizmos);

private:
    Batcher::Surfaces SceneryIn(const View& view, bool blended) const;
    /// Adds the silhouettes at and below an object to the frame, and their surfaces to `mask`.
    void AddOutline(Frame& frame, Batcher::Surfaces& mask, const View& view, const SceneObject& object, Color color);

    Scene& _scene;
    LitScenery _scenery;
    MovingMeshes _moving{_scenery.Probes()};
    Surface _sky;
};

} // namespace engine
