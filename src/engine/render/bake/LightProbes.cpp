/*
 * Lays out two grids of light cubes, a fine one inside the detailed space and a coarse one around
 * it, and blends light from them at any point. Cubes start dark and are filled from outside
 * through PositionOf. A lookup blends eight cubes within a grid, then fades between the grids by
 * distance from the fine one.
 */
#include "engine/render/bake/LightProbes.h"

namespace engine {
namespace {

constexpr Vec3 FINE_SPACING{0.6f};
constexpr Vec3 COARSE_SPACING{1.5f, 1.2f, 1.5f};
/// Metres by which the fine probes keep clear of the walls, floor and ceiling that bound their space.
constexpr float CLEARANCE = 0.22f;
/// Metres outside the fine probes over which their light gives way to that of the coarse ones.
constexpr float BLEND_START = 0.4f;
constexpr float BLEND_END = 1.2f;
constexpr Vec3 COARSE_REACH{36, 0, 24};

Bounds CoarseSpace(const Bounds& detail, const Bounds& scenery) {
    Bounds space = detail;
    if (!scenery.IsEmpty()) {
        // The scenery widens the space by at most COARSE_REACH, whose zero adds no height.
        space.Include(glm::clamp(scenery.min, detail.min - COARSE_REACH, detail.max + COARSE_REACH));
        space.Include(glm::clamp(scenery.max, detail.min - COARSE_REACH, detail.max + COARSE_REACH));
    }
    space.min.y += CLEARANCE;
    // Gives three layers: 2.39 / 1.2 rounds up to 2 steps. The missing centimetre keeps rounding
    // errors from adding a fourth.
    space.max.y = space.min.y + 2 * COARSE_SPACING.y - 0.01f;
    return space;
}

} // namespace

Vec3 LightCube::NormalOf(int side) {
    Vec3 normal(0);
    normal[side / 2] = side % 2 == 0 ? 1 : -1;
    return normal;
}

void LightCube::Add(const LightCube& other, float weight) {
    for (std::size_t side = 0; side < sides.size(); ++side) {
        sides[side] += other.sides[side] * weight;
    }
}

// At least two probes per axis, since PositionOf divides by `counts - 1` and At reads pairs.
ProbeGrid::ProbeGrid(const Bounds& space, Vec3 spacing)
    : bounds(space), counts(glm::max(glm::ivec3(glm::ceil(space.Size() / spacing)) + 1, 2)),
      cubes(counts.x * counts.y * counts.z) {}

glm::ivec3 ProbeGrid::CellOf(std::size_t index) const {
    return {index % counts.x, index / counts.x % counts.y, index / counts.x / counts.y};
}

Vec3 ProbeGrid::PositionOf(std::size_t index) const {
    return bounds.min + bounds.Size() * Vec3(CellOf(index)) / Vec3(counts - 1);
}

LightCube ProbeGrid::At(Vec3 point) const {
    const Vec3 place = glm::clamp((point - bounds.min) / bounds.Size(), 0.0f, 1.0f) * Vec3(counts - 1);
    // Stops one short of the last probe, so that `first + 1` still exists at the far face.
    const glm::ivec3 first = glm::clamp(glm::ivec3(place), glm::ivec3(0), counts - 2);
    LightCube blend;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 cell = first + glm::ivec3(corner & 1, (corner >> 1) & 1, corner >> 2);
        const Vec3 nearness = 1.0f - glm::abs(place - Vec3(cell));
        blend.Add(cubes[IndexOf(cell)], nearness.x * nearness.y * nearness.z);
    }
    return blend;
}

LightProbes::LightProbes(const Bounds& detail, const Bounds& scenery)
    : fine({detail.min + CLEARANCE, detail.max - CLEARANCE}, FINE_SPACING),
      coarse(CoarseSpace(detail, scenery), COARSE_SPACING) {}

LightCube LightProbes::At(Vec3 point) const {
    // At 0.8 m outside, halfway from 0.4 to 1.2, each grid gives half.
    const float outside = glm::smoothstep(BLEND_START, BLEND_END, fine.bounds.DistanceTo(point));
    LightCube blend;
    if (outside < 1) {
        blend.Add(fine.At(point), 1 - outside);
    }
    if (outside > 0) {
        blend.Add(coarse.At(point), outside);
    }
    return blend;
}

} // namespace engine
