/*
 * Converts between Euler angles, facing directions and quaternions, and supplies the vector, angle
 * and spring helpers that go with them. The functions keep no state of their own; SmoothDamp
 * leaves its velocity with the caller between steps. Lengths near zero are caught before they
 * become divisors, so such input gives a fixed fallback.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float SHORTEST_VECTOR = 1e-5f;

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Rounding noise just below zero must not read as a full turn.
    return wrapped > 359.9999f ? 0 : wrapped;
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_VECTOR ? vector / length : Vector(0);
}

} // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is the rotated forward axis, and the length of its level part cannot be
    // negative. Pitch therefore lies within -90 to 90 before wrapping: looking up by 30 degrees
    // gives -30, returned as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn; it is counted as yaw.
    const bool upright = level < 1e-4f;
    const float yaw = upright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = upright ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)), WrapDegrees(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (IsZero(z)) {
        return NO_ROTATION;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (IsZero(x)) {
        // With up parallel to forward the cross product vanishes, so another axis stands in for
        // up: FORWARD, unless z itself lies close to it.
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? FORWARD : UP, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. At 90 degrees
    // apart it is 0.707, and a limit of 30 degrees gives a fraction of 1/3. Near-equal rotations
    // return early, before their tiny angle becomes a divisor.
    const float alike = std::min(std::abs(glm::dot(from, to)), 1.0f);
    if (alike > 0.999999f) {
        return to;
    }
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / glm::degrees(2 * std::acos(alike)))));
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

bool IsZero(Vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means the step went past the target, so it ends there at rest.
    if (nextOffset * offset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + nextOffset;
}

} // namespace engine
