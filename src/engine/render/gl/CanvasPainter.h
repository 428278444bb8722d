#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/draw/CanvasMesh.h"
#include "engine/render/gl/GpuBuffer.h"
#include "engine/render/gl/Programs.h"

#include <cstdint>
#include <vector>

namespace engine {

class GpuTextures;

/// Draws canvases. Depth testing and the stencil are the caller's to set.
class CanvasPainter {
public:
    CanvasPainter(GpuTextures& textures, RenderStats& stats);

    void Draw(const CanvasMesh& mesh);

private:
    GpuTextures& _textures;
    RenderStats& _stats;
    Programs _programs;
    GpuBuffer _vertices;
    GpuBuffer _indices;
    /// Kept from frame to frame for its memory.
    std::vector<std::uint32_t> _indexList;
};

} // namespace engine
