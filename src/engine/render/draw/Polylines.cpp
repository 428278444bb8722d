#include "engine/render/draw/Polylines.h"

#include "engine/render/Shading.h"
#include "engine/render/draw/Patch.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {
namespace {

/// Widths of stroke by which the points of one patch may stray to either side of the line from its first to its last.
/// The wider a patch, the more of it lies between its strokes, where every pixel is shaded for nothing.
constexpr float WIDEST_BEND = 1;
/// Pixels beyond a stroke's half width to which its soft edge reaches.
constexpr float FRINGE = 1;

/// How far points spread along the line from their first to their last, and across it.
struct Spread {
    explicit Spread(std::span<const Vec3> points) : origin(points.front()) {
        const Vec2 line = Vec2(points.back()) - origin;
        along = glm::length(line) > 0 ? glm::normalize(line) : Vec2(1, 0);
        across = Vec2(-along.y, along.x);
        for (const Vec3 point : points) {
            const Vec2 local(glm::dot(Vec2(point) - origin, along), glm::dot(Vec2(point) - origin, across));
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }

    Vec2 ToScreen(Vec2 local) const { return origin + along * local.x + across * local.y; }

    Vec2 origin;
    Vec2 along;
    Vec2 across;
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
};

} // namespace

void Polylines::Add(std::span<const Vec3> points, Vec2 screenSize, Color color, float width) {
    const Pixel pixel = ToPixel(Premultiplied(color));
    for (std::size_t first = 0; first + 1 < points.size();) {
        std::size_t last = first + 1;
        while (last + 1 < points.size() && last + 1 - first < MOST_POINTS) {
            const Spread spread(points.subspan(first, last + 2 - first));
            if (spread.high.y - spread.low.y > 2 * WIDEST_BEND * width) {
                break;
            }
            ++last;
        }
        AddPatch(points.subspan(first, last + 1 - first), screenSize, pixel, width / 2);
        first = last;
    }
}

void Polylines::AddPatch(std::span<const Vec3> points, Vec2 screenSize, Pixel color, float halfWidth) {
    const Spread spread(points);
    const Vec2 low = spread.low - (halfWidth + FRINGE);
    const Vec2 high = spread.high + (halfWidth + FRINGE);
    const bool asTriangle = IsSmallPatch(high - low);
    std::array<Vec2, 4> corners = PatchCorners(low, high, asTriangle);
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most(std::numeric_limits<float>::lowest());
    for (Vec2& corner : corners) {
        corner = spread.ToScreen(corner);
        least = glm::min(least, corner);
        most = glm::max(most, corner);
    }
    if (most.x <= 0 || most.y <= 0 || least.x >= screenSize.x || least.y >= screenSize.y) {
        return;
    }

    PolylineVertex vertex{.color = color, .halfWidth = halfWidth};
    // The points left over repeat the last, which adds nothing to the strokes.
    for (std::size_t index = 0; index < MOST_POINTS; ++index) {
        const Vec3 point = points[std::min(index, points.size() - 1)];
        vertex.points[index / 2][index % 2 * 2] = point.x;
        vertex.points[index / 2][index % 2 * 2 + 1] = point.y;
        vertex.depths[index / 4][index % 4] = point.z;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vec2 corner : std::span(corners).first(asTriangle ? 3 : 4)) {
        vertex.pixel = corner;
        vertex.position = Vec4(vertex.pixel / screenSize * 2.0f - 1.0f, 0, 1);
        _vertices.push_back(vertex);
    }
    for (const std::uint32_t corner : PatchTriangles(asTriangle)) {
        _indices.push_back(first + corner);
    }
}

} // namespace engine
