#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Euler angles are degrees, applied Z, X, Y; a positive
// pitch looks down and a positive yaw turns right.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0};
};

Quat FromEuler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// Turns `from` toward `to` by at most `maxDegrees`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// The unit vector, or zero for one no longer than 0.00001.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
inline Vec3 Flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// Whether the squared length is below 1e-10.
bool IsZero(Vec3 vector);
bool IsFinite(Vec3 vector);

/// Degrees between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
/// The signed shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);

/// Moves `from` toward `to` by a fraction that is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * glm::clamp(fraction, 0.0f, 1.0f);
}

/// One step of a critically damped spring. `velocity` is its state between the steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace engine
