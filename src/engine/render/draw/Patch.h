#pragma once

#include "engine/math/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace engine {

/// Pixels below which a patch that fades to nothing within its edge may go as one triangle around it. A driver
/// without a GPU pays by the vertex and by the triangle, but also for the area, and larger triangles cost more than
/// the corner that they save.
inline constexpr float SMALL_PATCH = 28;

/// Whether a patch of that many pixels across is small enough to go as one triangle.
inline bool IsSmallPatch(Vec2 pixels) {
    return std::max(pixels.x, pixels.y) < SMALL_PATCH;
}

/// The corners of a patch from `low` to `high`: the four of a quad, or the first three, of a triangle whose legs are
/// twice the patch's sides so that its long side runs through the patch's far corner.
inline std::array<Vec2, 4> PatchCorners(Vec2 low, Vec2 high, bool asTriangle) {
    const Vec2 size = high - low;
    return asTriangle ? std::array{low, low + Vec2(0, 2 * size.y), low + Vec2(2 * size.x, 0), high}
                      : std::array{low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
}

/// The triangles of a patch, by its corners.
inline std::span<const std::uint32_t> PatchTriangles(bool asTriangle) {
    static constexpr std::uint32_t QUAD[] = {0, 1, 2, 0, 2, 3};
    return std::span(QUAD).first(asTriangle ? 3 : 6);
}

} // namespace engine
