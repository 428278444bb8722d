#pragma once

namespace engine {

/// What a frame handed to the GPU.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace engine
