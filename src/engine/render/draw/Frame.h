#pragma once

#include "engine/render/draw/CanvasMesh.h"
#include "engine/render/draw/Polylines.h"
#include "engine/render/draw/Surface.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class MeshRenderer;

/// What went into the scenery and the still solids, to tell when a picture kept of them is out of date.
struct StillContent {
    /// The versions of the scenery's textures, added up.
    unsigned sceneryTextures = 0;
    /// Each renderer whose surfaces are among the still solids, and the frame since which they have stayed the same.
    std::vector<std::pair<const MeshRenderer*, std::uint64_t>> renderers;

    bool operator==(const StillContent&) const = default;
};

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
    /// The opaque things that have stood still for a while. They are drawn before all that moves.
    std::vector<Batch> stillSolids;
    StillContent still;
    std::vector<Batch> solids;
    /// Solids that are outlined: drawing them marks the stencil where the outline must not show.
    std::vector<Batch> outlinedSolids;
    /// Sprites are soft discs, with the disc's centre at uv (0, 0) and its rim 1 away.
    std::vector<Batch> shadowSprites;
    std::vector<Batch> translucent;
    std::vector<Batch> airSprites;
    CanvasMesh worldCanvases;
    /// What else is outlined, drawn to mark the stencil alone, and the lines that show only outside the marks.
    std::vector<Batch> outlineMask;
    Polylines outlines;
    std::vector<Batch> onHand;
    CanvasMesh gizmos;
};

} // namespace engine
