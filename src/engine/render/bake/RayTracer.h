#pragma once

#include "engine/render/bake/Scenery.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// Casts rays at the triangles of the scenery, from either side. Any number of threads may cast at once.
class RayTracer {
public:
    struct Hit {
        std::uint32_t triangle; ///< of the scenery
        float distance;
        Vec3 weights; ///< of the triangle's corners
    };

    /// Rays pass through the triangles that `stopsRays` turns down.
    RayTracer(const Scenery& scenery, const std::function<bool(const Scenery::Triangle&)>& stopsRays);

    std::optional<Hit> Nearest(const Ray& ray, float reach) const { return Trace(ray, reach, false); }
    bool IsBlocked(const Ray& ray, float reach) const { return Trace(ray, reach, true).has_value(); }

private:
    struct Face {
        Vec3 corner;
        Vec3 toSecond;
        Vec3 toThird;
        std::uint32_t triangle;
        Bounds bounds;
    };

    /// A run of faces or, when `count` is 0, the node at `first`.
    struct Branch {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// Four floats that are worked on at once.
    using Lanes = float __attribute__((vector_size(16)));

    /// Up to four branches, with their boxes side by side: the minima of x, y and z, then the maxima.
    struct Node {
        Lanes planes[6];
        Branch branches[4];
    };

    Bounds BoundsOf(Branch run) const;
    /// Sorts a run of faces into the two runs that are cheapest to search.
    std::pair<Branch, Branch> Split(Branch run);
    std::uint32_t AddNode(Branch run);
    std::optional<Hit> Trace(const Ray& ray, float reach, bool anyWillDo) const;
    static std::optional<Hit> Intersect(const Face& face, const Ray& ray, float reach);

    std::vector<Face> _faces;
    std::vector<Node> _nodes;
};

} // namespace engine
