#include "engine/physics/RoundedBox.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float TOUCHING = 1e-4f;

float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

// The lines below run from `origin` along the unit vector `direction`, and meet a shape at the distance they return.

std::optional<float> LineEntersBall(Vec3 origin, Vec3 direction, Vec3 centre, float radius) {
    const Vec3 toCentre = centre - origin;
    const float nearest = glm::dot(toCentre, direction);
    // Half the chord, squared; measured from the line's nearest point, which keeps a grazing line exact.
    const float halfChord = radius * radius - SquaredLength(toCentre - direction * nearest);
    if (halfChord < 0) {
        return std::nullopt;
    }
    return nearest - std::sqrt(halfChord);
}

std::optional<float> LineEntersCapsule(Vec3 origin, Vec3 direction, Vec3 bottom, Vec3 top, float radius) {
    const float length = glm::distance(bottom, top);
    if (length == 0) {
        return LineEntersBall(origin, direction, bottom, radius);
    }
    const Vec3 axis = (top - bottom) / length;
    // Seen along the axis, the capsule's middle is a circle.
    const Vec3 offset = origin - bottom;
    const Vec3 flatOffset = offset - axis * glm::dot(offset, axis);
    const Vec3 flatDirection = direction - axis * glm::dot(direction, axis);
    const float flatSpeed = SquaredLength(flatDirection);
    if (flatSpeed == 0) {
        if (SquaredLength(flatOffset) > radius * radius) {
            return std::nullopt;
        }
        return LineEntersBall(origin, direction, glm::dot(direction, axis) > 0 ? bottom : top, radius);
    }
    const float nearest = -glm::dot(flatOffset, flatDirection) / flatSpeed;
    const float halfChord = (radius * radius - SquaredLength(flatOffset + flatDirection * nearest)) / flatSpeed;
    if (halfChord < 0) {
        return std::nullopt;
    }
    const float distance = nearest - std::sqrt(halfChord);
    // Past either end of the middle, the line comes in through the cap on that end, if at all.
    const float height = glm::dot(offset + direction * distance, axis);
    if (height < 0) {
        return LineEntersBall(origin, direction, bottom, radius);
    }
    if (height > length) {
        return LineEntersBall(origin, direction, top, radius);
    }
    return distance;
}

} // namespace

Vec3 RoundedBox::NearestInCore(Vec3 point) const {
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfCore, halfCore);
}

bool RoundedBox::Contains(Vec3 point) const {
    return glm::distance(NearestInCore(point), point) <= radius + TOUCHING;
}

std::optional<float> RoundedBox::Entry(Vec3 from, Vec3 to) const {
    const float length = glm::distance(from, to);
    const Quat toLocal = glm::conjugate(rotation);
    const Vec3 origin = toLocal * (from - center);
    const Vec3 direction = toLocal * (to - from) / length;

    // Into the box around the shape, where the line is between each pair of its faces.
    const Vec3 half = halfCore + radius;
    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float nearFace = std::copysign(half[axis], -direction[axis]);
        enter = std::max(enter, (nearFace - origin[axis]) / direction[axis]);
        leave = std::min(leave, (-nearFace - origin[axis]) / direction[axis]);
    }
    if (enter > leave) {
        return std::nullopt;
    }

    // Beside one face of the core that is the shape's own face. Beside an edge of the core the line comes in
    // through the capsule around that edge, if at all; beside a corner, through one of the three that meet there.
    float entry = enter;
    const Vec3 onBox = origin + direction * enter;
    const glm::bvec3 beyond = glm::greaterThan(glm::abs(onBox), halfCore);
    const int sidesBeyond = int(beyond.x) + int(beyond.y) + int(beyond.z);
    if (radius > 0 && sidesBeyond > 1) {
        const Vec3 corner = glm::sign(onBox) * halfCore;
        entry = INFINITY;
        for (int axis = 0; axis < 3; ++axis) {
            if (sidesBeyond == 2 && beyond[axis]) {
                continue;
            }
            Vec3 bottom = corner;
            Vec3 top = corner;
            bottom[axis] = -halfCore[axis];
            top[axis] = halfCore[axis];
            entry = std::min(entry, LineEntersCapsule(origin, direction, bottom, top, radius).value_or(INFINITY));
        }
    }
    if (entry < 0 || entry > length) {
        return std::nullopt;
    }
    return entry / length;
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
