/*
 * Decides which triangles get a place in the lightmap and where. Opaque triangles that give off no
 * light are grouped by plane, split into islands that touch, and each island becomes a rectangular
 * chart with a texel size that grows with distance from the detailed space. Places are first
 * computed relative to their own chart, and only after packing has fixed the corners are they
 * moved to their final position. Triangles of islands too small for a chart keep an empty place.
 */
#include "engine/render/bake/LightmapLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr int WIDTH = 1024;
// With at most 511 steps a chart is 512 texels long, so it always fits on a shelf of WIDTH.
constexpr int LONGEST_CHART = 512;
constexpr float LARGEST_CHART = 70'000; ///< texels
constexpr float FINE_TEXEL = 0.06f;     ///< metres
constexpr float COARSE_TEXEL = 0.14f;   ///< metres, just outside the detailed space
constexpr float COARSENING = 0.016f;    ///< metres of texel for each metre further out
/// What is no longer than this many texels is lit well enough at its corners.
constexpr float SHORTEST_CHART = 4;
/// Metres across which triangles count as touching.
constexpr float GAP = 0.04f;

/// The two directions that a plane's charts run along.
glm::mat3x2 PlaneAxes(Vec3 normal) {
    // The cross product vanishes when the normal runs along UP, so nearly level planes use
    // FORWARD.
    const Vec3 across = glm::normalize(glm::cross(std::abs(normal.y) > 0.99f ? FORWARD : UP, normal));
    return glm::transpose(glm::mat2x3(across, glm::cross(normal, across)));
}

Bounds FlatBounds(const Scenery& scenery, std::span<const std::uint32_t> triangles, const glm::mat3x2& axes) {
    Bounds bounds;
    for (const std::uint32_t triangle : triangles) {
        for (const Vec3& position : scenery.Positions(scenery.triangles[triangle])) {
            bounds.Include(Vec3(axes * position, 0));
        }
    }
    return bounds;
}

std::map<std::array<long, 4>, std::vector<std::uint32_t>> LitTrianglesByPlane(const Scenery& scenery) {
    // The key is the rounded normal and distance, so triangles share a plane if they agree to
    // about 5 mm in each normal component and 3 mm in distance.
    std::map<std::array<long, 4>, std::vector<std::uint32_t>> planes;
    for (std::uint32_t index = 0; index < scenery.triangles.size(); ++index) {
        const Scenery::Triangle& triangle = scenery.triangles[index];
        const Material& material = *triangle.material;
        if (scenery.Glow(triangle) == 0 && material.blend == Blend::Opaque && material.emissionColor == colors::BLACK) {
            const Vec3 normal = triangle.normal * 200.0f;
            // The odd step keeps planes at round distances from falling on both sides of a rounding.
            const float distance = glm::dot(triangle.normal, scenery.Corner(triangle, 0).position) * 317.3f;
            planes[{std::lround(normal.x), std::lround(normal.y), std::lround(normal.z), std::lround(distance)}]
                .push_back(index);
        }
    }
    return planes;
}

/// Parts the triangles of one plane into those that touch, keeping the detailed space apart from the rest.
std::vector<std::vector<std::uint32_t>> Islands(const Scenery& scenery, const std::vector<std::uint32_t>& triangles) {
    struct Piece {
        std::uint32_t triangle;
        Bounds flat;
        bool detailed;
    };
    const glm::mat3x2 axes = PlaneAxes(scenery.triangles[triangles[0]].normal);
    std::vector<Piece> pieces;
    for (const std::uint32_t& triangle : triangles) {
        const auto [a, b, c] = scenery.Positions(scenery.triangles[triangle]);
        // Tested 0.1 m in front of the face, so a wall on the border belongs to the side that it
        // is seen from.
        const Vec3 inFront = (a + b + c) / 3.0f + scenery.triangles[triangle].normal * 0.1f;
        pieces.push_back(
            {triangle, FlatBounds(scenery, {&triangle, 1}, axes), scenery.DetailBounds().DistanceTo(inFront) == 0});
    }
    // Sorted by their left edge, so the inner search below can stop at the first piece that starts
    // beyond the current one's reach.
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.flat.min.x; });

    // Each piece points toward the leader of its group, and a leader points to itself. Joining two
    // groups redirects one leader to the other.
    std::vector<std::size_t> leaders(pieces.size());
    std::iota(leaders.begin(), leaders.end(), 0);
    const auto leaderOf = [&](std::size_t piece) {
        while (leaders[piece] != piece) {
            // Shortens the chain while walking it, which keeps later lookups quick.
            piece = leaders[piece] = leaders[leaders[piece]];
        }
        return piece;
    };
    for (std::size_t one = 0; one < pieces.size(); ++one) {
        const Bounds& flat = pieces[one].flat;
        for (std::size_t other = one + 1; other < pieces.size() && pieces[other].flat.min.x < flat.max.x + GAP;
             ++other) {
            // Compares flat boxes, not the triangles themselves, so pieces whose boxes overlap are
            // joined even if their edges do not meet.
            if (pieces[other].flat.min.y < flat.max.y + GAP && flat.min.y < pieces[other].flat.max.y + GAP &&
                pieces[one].detailed == pieces[other].detailed) {
                leaders[leaderOf(other)] = leaderOf(one);
            }
        }
    }

    std::vector<std::vector<std::uint32_t>> islands(pieces.size());
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        // Filed under the leader's index, which leaves the other lists empty for the removal
        // below.
        islands[leaderOf(piece)].push_back(pieces[piece].triangle);
    }
    std::erase_if(islands, [](const auto& island) { return island.empty(); });
    return islands;
}

float TexelSize(const Scenery& scenery, const std::vector<std::uint32_t>& island) {
    Bounds bounds;
    for (const std::uint32_t triangle : island) {
        for (const Vec3& position : scenery.Positions(scenery.triangles[triangle])) {
            bounds.Include(position + scenery.triangles[triangle].normal * 0.1f);
        }
    }
    const Bounds detail = scenery.DetailBounds();
    if (detail.DistanceTo(bounds.Centre()) == 0) {
        return FINE_TEXEL;
    }
    // Undersides at ground level and roofs are seen by nobody.
    const float facingUp = scenery.triangles[island[0]].normal.y;
    if ((facingUp < -0.99f && bounds.max.y < detail.min.y) || (facingUp > 0.99f && bounds.min.y > detail.max.y)) {
        return 2;
    }
    // Measured from the island's point closest to the middle of the detailed space. If that point
    // is 10 m outside, a texel is 0.14 + 0.16 = 0.3 m.
    return COARSE_TEXEL + COARSENING * detail.DistanceTo(glm::clamp(detail.Centre(), bounds.min, bounds.max));
}

/// Puts the charts on shelves, the tallest first, and returns the height they take.
int Pack(std::vector<LightmapLayout::Chart>& charts) {
    // The first chart on a shelf is its tallest, so the next shelf can start right below it
    // without overlap.
    std::ranges::stable_sort(charts, std::greater(), [](const auto& chart) { return chart.size.y; });
    glm::ivec2 next(0);
    int height = 0;
    for (LightmapLayout::Chart& chart : charts) {
        if (next.x + chart.size.x > WIDTH) {
            next = {0, height};
        }
        chart.corner = next;
        next.x += chart.size.x;
        height = std::max(height, next.y + chart.size.y);
    }
    return height;
}

} // namespace

LightmapLayout::LightmapLayout(const Scenery& scenery) : places(scenery.triangles.size()) {
    for (const auto& [plane, triangles] : LitTrianglesByPlane(scenery)) {
        const glm::mat3x2 axes = PlaneAxes(scenery.triangles[triangles[0]].normal);
        for (std::vector<std::uint32_t>& island : Islands(scenery, triangles)) {
            const Bounds flat = FlatBounds(scenery, island, axes);
            const Vec2 extent = glm::max(Vec2(flat.Size()), 1e-4f);
            // Coarsens the texel where the area would exceed LARGEST_CHART: 70 m by 40 m needs at
            // least sqrt(2800 / 70000) = 0.2 m.
            const float texel = std::max(TexelSize(scenery, island), std::sqrt(extent.x * extent.y / LARGEST_CHART));
            // At 0.06 m per texel, islands shorter than 0.24 m are left to their vertices. The
            // limit never exceeds 1 m, however coarse the texels.
            if (std::max(extent.x, extent.y) < std::min(texel * SHORTEST_CHART, 1.0f)) {
                continue;
            }
            // The outermost texels sit on the chart's very edge, so that none is blended with a neighbour's.
            const Vec2 steps = glm::min(glm::ceil(extent / texel), Vec2(LONGEST_CHART - 1));
            // Laying long charts on their side keeps the shelves low.
            const bool lying = steps.y > steps.x;
            const auto turned = [lying](Vec2 point) { return lying ? Vec2(point.y, point.x) : point; };
            for (const std::uint32_t triangle : island) {
                Place& place = places[triangle].emplace();
                std::ranges::transform(
                    scenery.Positions(scenery.triangles[triangle]), place.begin(),
                    [&](Vec3 position) { return turned((axes * position - Vec2(flat.min)) / extent * steps); });
            }
            // A chart of n steps has n + 1 texels, as both edges carry one. The island is moved
            // away here, so its places have to be set before.
            charts.push_back({.triangles = std::move(island), .size = glm::ivec2(turned(steps)) + 1});
        }
    }

    // A height of at least 1 keeps the lightmap from being empty when there are no charts.
    size = {WIDTH, std::max(Pack(charts), 1)};
    for (const Chart& chart : charts) {
        for (const std::uint32_t triangle : chart.triangles) {
            for (Vec2& corner : *places[triangle]) {
                corner += Vec2(chart.corner);
            }
        }
    }
}

} // namespace engine
