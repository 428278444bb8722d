#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/draw/Polylines.h"
#include "engine/render/gl/GpuBuffer.h"
#include "engine/render/gl/Programs.h"

namespace engine {

/// Draws round strokes along lines, each at the depth of its nearest line. Depth testing and the stencil are the
/// caller's to set.
class PolylinePainter {
public:
    explicit PolylinePainter(RenderStats& stats);

    void Draw(const Polylines& lines);

private:
    RenderStats& _stats;
    Programs _programs;
    GpuBuffer _vertices;
    GpuBuffer _indices;
};

} // namespace engine
