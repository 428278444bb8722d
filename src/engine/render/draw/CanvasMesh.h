#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/CanvasDrawList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct CanvasVertex {
    Vec4 position; ///< in clip space
    Pixel color;   ///< premultiplied
    Vec2 uv;
    /// From the quad's centre, and then the quad's half size.
    Vec4 place;
    /// Corner radius, border width, softness and radial fill.
    Vec4 shape;
};

/// Canvas quads as triangles, in as few runs as keep their look: a quad joins an earlier run of its kind whenever
/// it overlaps nothing that is drawn in between.
class CanvasMesh {
public:
    struct Run {
        const Texture* texture = nullptr;
        /// Its quads have round corners, a border, a soft edge or a radial fill, which plain ones need not pay for.
        bool shaped = false;
        std::vector<CanvasVertex> vertices;
        /// Three to a triangle, counted from the run's first vertex.
        std::vector<std::uint32_t> indices;
        /// Where its quads lie, those that follow each other closely taken together.
        std::vector<Bounds> areas;
    };

    /// Adds a canvas in front of those added before.
    void Add(std::span<const CanvasQuad> quads, const Mat4& toClip, float pixelsPerUnit = 1);
    const std::vector<Run>& Runs() const { return _runs; }

private:
    void AddQuad(const CanvasQuad& quad, const Mat4& toClip, float pixelsPerUnit);
    /// Adds the part of a quad between two corners. A small one is all that is drawn of a quad of few pixels.
    void AddPatch(const CanvasQuad& quad, const Mat4& toClip, Vec2 low, Vec2 high, bool shaped, bool small = false);
    Run& RunFor(const Texture* texture, bool shaped, const Bounds& area);

    std::vector<Run> _runs;
};

/// Drops all that lies behind a quad which hides the whole screen. False if there is no such quad.
bool DropWhatIsCovered(CanvasDrawList& list, Vec2 screenSize);

} // namespace engine
