#pragma once

#include "engine/math/Math.h"

namespace engine {

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The weights of a triangle's corners that give a point of its plane; none is negative for a point inside.
inline Vec3 Barycentric(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return Vec3(Cross(b - point, c - point), Cross(c - point, a - point), Cross(a - point, b - point)) /
           Cross(b - a, c - a);
}

} // namespace engine
