#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace engine {

/// All points within `radius` of a box, which is how a box, a sphere and a capsule are all described. A character is
/// kept out of these exactly; the physics library's iterative contacts would make the camera tremble.
struct RoundedBox {
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    Vec3 halfCore{0};
    float radius = 0;

    Vec3 NearestInCore(Vec3 point) const;
    bool Contains(Vec3 point) const;
    /// How far along the segment, as a share of its length, it first comes into this shape: exactly, even when it
    /// only grazes an edge. None when it misses, or begins inside.
    std::optional<float> Entry(Vec3 from, Vec3 to) const;
    /// The shortest move that takes an upright capsule out of this shape; zero when they are apart.
    Vec3 WayOutFor(const RoundedBox& capsule) const;
};

} // namespace engine
