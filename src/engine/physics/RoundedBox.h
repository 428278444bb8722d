#pragma once

#include "engine/math/Math.h"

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
    /// The shortest move that takes an upright capsule out of this shape; zero when they are apart.
    Vec3 WayOutFor(const RoundedBox& capsule) const;
};

} // namespace engine
