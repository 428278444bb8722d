#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/draw/MeshShape.h"
#include "engine/render/draw/Surface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

struct LightProbes;
class View;

/// Carries meshes into the world and lights them on the CPU, so that any number of them can be drawn in one call.
/// A mesh is only worked on while it is in view, and only when it has moved or changed.
class MovingMeshes {
public:
    explicit MovingMeshes(const LightProbes& probes) : _probes(probes) {}

    /// Counts the frames, and lets go of what belonged to renderers that have been destroyed.
    void BeginFrame();
    /// One for each part; none when the renderer is out of view.
    std::span<const Surface> SurfacesOf(const MeshRenderer& renderer, const View& view);
    /// The same for each renderer, with those that have changed posed on several cores.
    std::vector<std::span<const Surface>> SurfacesOf(std::span<const MeshRenderer* const> renderers, const View& view);
    /// The frame since which the renderer's surfaces have stayed as they are, once that is long enough ago for them
    /// to count as still. They must have been asked for in this frame.
    std::optional<std::uint64_t> StillSince(const MeshRenderer& renderer) const;
    const MeshShape& ShapeOf(const MeshPtr& mesh);

private:
    struct Posed {
        Ref<const MeshRenderer> renderer;
        const MeshShape* shape = nullptr;
        unsigned poseVersion = 0;
        /// Of the materials' textures, added up.
        unsigned textureVersions = 0;
        /// The frame in which any of it last changed.
        std::uint64_t changedIn = 0;
        Bounds bounds;
        Side side = Side::Both;
        /// As they were when the surfaces were made; empty when those are out of date.
        std::vector<Material> materials;
        std::vector<Surface> surfaces;
    };

    /// Keeps track of how a renderer has changed. When it is in view, returns its entry, and adds it to `moved` if it
    /// needs posing.
    Posed* Follow(const MeshRenderer& renderer, const View& view, std::vector<Posed*>& moved);
    void Pose(Posed& posed) const;

    const LightProbes& _probes;
    std::uint64_t _frame = 0;
    std::unordered_map<const Mesh*, MeshShape> _shapes;
    std::unordered_map<const MeshRenderer*, Posed> _posed;
};

} // namespace engine
