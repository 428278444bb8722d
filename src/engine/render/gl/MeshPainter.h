#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/draw/Frame.h"
#include "engine/render/gl/GpuBuffer.h"
#include "engine/render/gl/Programs.h"

#include <span>

namespace engine {

class GpuTextures;
class LitScenery;
struct Atmosphere;
class View;

/// Draws a frame's batches. Depth testing and the stencil are the caller's to set.
class MeshPainter {
public:
    enum class Look { Mesh, Sky, Shadow, Glow };

    MeshPainter(GpuTextures& textures, RenderStats& stats);

    void SetScenery(const LitScenery& scenery);
    void SetView(const View& view, const Atmosphere& atmosphere);
    /// Takes in the vertices and indices that batches refer to.
    void Upload(const Frame& frame);
    void Draw(std::span<const Batch> batches, Look look = Look::Mesh);

private:
    void Apply(const Batch& batch, Look look);

    GpuTextures& _textures;
    RenderStats& _stats;
    Programs _programs;
    GpuBuffer _sceneryVertices;
    GpuBuffer _frameVertices;
    GpuBuffer _indices;
    Mat4 _worldToClip{1};
    Vec4 _hazeColor{0};
    Vec4 _hazeRamp{0}; ///< haze for each metre of depth, and haze at depth 0
};

} // namespace engine
