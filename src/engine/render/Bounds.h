#pragma once

#include "engine/math/Math.h"

#include <cmath>

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    /// 0 for a point inside.
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    bool Contains(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.min)) && glm::all(glm::lessThanEqual(other.max, max));
    }
    /// Touching is not enough.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
    }

    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box around this one once it has been moved.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 centre = matrix * Vec4(Centre(), 1);
        const Vec3 reach = glm::mat3(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2])) * Size() / 2.0f;
        return {centre - reach, centre + reach};
    }
};

} // namespace engine
