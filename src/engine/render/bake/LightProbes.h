#pragma once

#include "engine/render/Bounds.h"

#include <array>
#include <vector>

namespace engine {

/// The brightness on the six sides of a small cube: +x, -x, +y, -y, +z, -z.
struct LightCube {
    std::array<Vec3, 6> sides{};

    static Vec3 NormalOf(int side);

    /// The brightness of a surface that faces this way.
    Vec3 Facing(Vec3 normal) const {
        const Vec3 share = normal * normal;
        return sides[normal.x < 0] * share.x + sides[2 + (normal.y < 0)] * share.y +
               sides[4 + (normal.z < 0)] * share.z;
    }

    void Add(const LightCube& other, float weight);
};

/// Light cubes at even steps through a box.
struct ProbeGrid {
    /// Steps of at most `spacing` metres.
    ProbeGrid(const Bounds& space, Vec3 spacing);

    std::size_t IndexOf(glm::ivec3 cell) const { return (cell.z * counts.y + cell.y) * counts.x + cell.x; }
    glm::ivec3 CellOf(std::size_t index) const;
    Vec3 PositionOf(std::size_t index) const;
    /// Blended from the probes around a point, or around the nearest point of the box.
    LightCube At(Vec3 point) const;

    Bounds bounds;
    glm::ivec3 counts;
    std::vector<LightCube> cubes;
};

/// The baked light in the air, which lights all that is not scenery.
struct LightProbes {
    /// Dark probes, close together in `detail` and far apart over the rest of the scenery near it.
    LightProbes(const Bounds& detail, const Bounds& scenery);

    LightCube At(Vec3 point) const;

    ProbeGrid fine;
    ProbeGrid coarse;
};

} // namespace engine
