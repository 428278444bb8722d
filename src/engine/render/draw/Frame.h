#pragma once

#include "engine/render/draw/CanvasMesh.h"
#include "engine/render/draw/Surface.h"

#include <cstdint>
#include <vector>

namespace engine {

/// One draw call's run of `Frame::indices`.
struct Batch {
    DrawStyle style;
    std::size_t first = 0;
    std::size_t count = 0;
    /// Some of it is far enough away for the haze to show.
    bool hazy = false;
};

/// All that one frame draws, in the order of drawing, as plain data.
struct Frame {
    /// Empties it and keeps its memory.
    void Clear();

    /// Of all that is not scenery.
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::vector<Batch> scenery;
    std::vector<Batch> sky;
    std::vector<Batch> solids;
    /// Sprites are soft discs, with the disc's centre at uv (0, 0) and its rim 1 away.
    std::vector<Batch> shadowSprites;
    std::vector<Batch> translucent;
    std::vector<Batch> airSprites;
    CanvasMesh worldCanvases;
    /// What is outlined, and the lines that show only outside it.
    std::vector<Batch> outlineMask;
    CanvasMesh outlines;
    std::vector<Batch> onHand;
    CanvasMesh gizmos;
};

} // namespace engine
