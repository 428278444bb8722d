#pragma once

#include "engine/render/draw/Batcher.h"
#include "engine/render/draw/LitScenery.h"
#include "engine/render/draw/MovingMeshes.h"

#include <filesystem>
#include <vector>

namespace engine {

class Gizmos;

/// Turns one scene into frames: culls, lights, sorts and batches. It needs no GL.
///
/// A frame is composed in two halves, so that the first can be drawn while another core works out the second.
class FrameComposer {
public:
    /// The scene has begun. `lightFile` is where its baked light is kept, if anywhere.
    FrameComposer(Scene& scene, const std::filesystem::path& lightFile);

    const LitScenery& GetScenery() const { return _scenery; }

    /// The opaque scenery and the sky, which cover the most pixels. It does not touch the scene.
    void ComposeBackdrop(Frame& frame, const View& view) const;
    /// All else of the world that is in view.
    void ComposeRest(Frame& frame, const View& view, std::vector<WorldCanvas> canvases, const Gizmos& gizmos);

private:
    /// Adds the silhouettes at and below an object to the frame, and their surfaces to `mask`.
    void AddOutline(Frame& frame, Batcher::Surfaces& mask, const View& view, const SceneObject& object, Color color);

    Scene& _scene;
    LitScenery _scenery;
    MovingMeshes _moving{_scenery.Probes()};
    Surface _sky;
};

} // namespace engine
