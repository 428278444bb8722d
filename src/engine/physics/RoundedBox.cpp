#include "engine/physics/RoundedBox.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float TOUCHING = 1e-4f;

} // namespace

Vec3 RoundedBox::NearestInCore(Vec3 point) const {
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfCore, halfCore);
}

bool RoundedBox::Contains(Vec3 point) const {
    return glm::distance(NearestInCore(point), point) <= radius + TOUCHING;
}

Vec3 RoundedBox::WayOutFor(const RoundedBox& capsule) const {
    // Going back and forth between two convex shapes closes in on their nearest points; at once if both are upright.
    Vec3 onAxis = capsule.NearestInCore(center);
    for (int i = 0; i < 2; ++i) {
        onAxis = capsule.NearestInCore(NearestInCore(onAxis));
    }
    const Vec3 gap = onAxis - NearestInCore(onAxis);
    const float distance = glm::length(gap);
    const float clearance = radius + capsule.radius;
    if (distance > TOUCHING) {
        return gap / distance * std::max(clearance - distance, 0.0f);
    }

    // The axis runs through the core: out by the nearest face, but never down.
    Vec3 shortest = UP * 1e6f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 normal = glm::mat3_cast(rotation)[axis] * side;
            const float depth = halfCore[axis] + clearance + std::abs(normal.y) * capsule.halfCore.y -
                                glm::dot(capsule.center - center, normal);
            if (normal.y > -0.5f && depth < glm::length(shortest)) {
                shortest = normal * depth;
            }
        }
    }
    return shortest;
}

} // namespace engine
