#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A corner of a patch of the screen that draws a round stroke along a few points joined in a line. A patch stands in
/// for a stroke from each point to the next, in one triangle or two instead of one for each.
struct PolylineVertex {
    Vec4 position;       ///< in clip space
    Vec2 pixel;          ///< the same on the screen, in pixels from its lower left corner
    Pixel color;         ///< premultiplied
    float halfWidth = 0; ///< pixels
    /// The points, on the screen as `pixel` is, two to an element.
    Vec4 points[4];
    /// Of each point, its depth in clip space divided by w.
    Vec4 depths[2];
};

/// Round strokes along lines of points on the screen, in as few patches as keep each patch close around its strokes.
class Polylines {
public:
    static constexpr std::size_t MOST_POINTS = 8;

    /// Strokes from each point to the next. A point is given in pixels from the screen's lower left corner, with its
    /// depth in clip space divided by w.
    void Add(std::span<const Vec3> points, Vec2 screenSize, Color color, float width);

    const std::vector<PolylineVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    /// Adds one patch for points that fit in it.
    void AddPatch(std::span<const Vec3> points, Vec2 screenSize, Pixel color, float halfWidth);

    std::vector<PolylineVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
