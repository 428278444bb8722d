#pragma once

#include "engine/render/Parallel.h"
#include "engine/render/draw/Batcher.h"
#include "engine/render/draw/LitScenery.h"
#include "engine/render/draw/MovingMeshes.h"

#include <filesystem>
#include <vector>

namespace engine {

class Gizmos;

/// Turns one scene into frames: culls, lights, sorts and batches. It needs no GL.
///
/// A frame is composed in three parts, so that one can be drawn while other cores work out the next. Only the last
/// touches the scene.
class FrameComposer {
public:
    /// The scene has begun. `lightFile` is where its baked light is kept, if anywhere.
    FrameComposer(Scene& scene, const std::filesystem::path& lightFile);

    const LitScenery& GetScenery() const { return _scenery; }

    /// The lightmapped scenery: few triangles, and most of the pixels.
    void ComposeBackdrop(Frame& frame, const View& view) const;
    /// The other opaque scenery, and the sky.
    void ComposeTrimmings(Frame& frame, const View& view) const;
    /// The solids that move or may, so that they can be drawn while the rest is composed. Those that stand still are
    /// left out if they are just those of `shown`, a picture that is kept of them.
    void ComposeMoving(Frame& frame, const View& view, const StillContent* shown);
    /// All else of the world that is in view, after `ComposeMoving`.
    void ComposeRest(Frame& frame, const View& view, std::vector<WorldCanvas> canvases, const Gizmos& gizmos);

private:
    void AddScenery(Frame& frame, const View& view, bool lightmapped) const;
    /// A mesh whose outline is drawn.
    struct Silhouette {
        const MeshShape* shape;
        Mat4 toWorld;
        Color color;
    };

    /// Gathers the surfaces of the meshes at and below an object, and their silhouettes.
    void AddOutline(Batcher::Surfaces& surfaces, std::vector<Silhouette>& silhouettes, const View& view,
                    const SceneObject& object, Color color);

    /// What `ComposeMoving` leaves for `ComposeRest`.
    struct Between {
        Batcher::Surfaces blended;
        Batcher::Surfaces onHand;
        /// Outlined, and not drawn as solids.
        Batcher::Surfaces unmarked;
    };

    Scene& _scene;
    Between _between;
    LitScenery _scenery;
    MovingMeshes _moving{_scenery.Probes()};
    Surface _sky;
    /// The outlines' strokes, laid by another core between `ComposeMoving` and `ComposeRest`.
    Polylines _strokes;
    Pending _stroking;
};

} // namespace engine
