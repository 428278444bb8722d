#pragma once

#include "engine/math/Math.h"

namespace engine {

/// An upright box, from its bottom left corner to its top right one.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    static Area Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const { return Touches({point, point}); }
    bool Touches(const Area& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool operator==(const Area&) const = default;

    Area Grown(float margin) const { return {min - margin, max + margin}; }
    Area Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The upright box around it in another space; the columns are its x axis, its y axis and its origin there.
    Area Transformed(const glm::mat3x2& transform) const {
        return Around(transform * Vec3(Centre(), 1),
                      glm::abs(transform[0]) * Size().x + glm::abs(transform[1]) * Size().y);
    }
};

} // namespace engine
