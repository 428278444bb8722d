#pragma once

#include "engine/render/Bounds.h"

#include <array>

namespace engine {

class Camera;

/// What a camera sees in one frame.
struct View {
    /// Sees nothing.
    View() = default;
    explicit View(const Camera& camera);

    /// False for a box outside the view, or too small to cover a pixel.
    bool Shows(const Bounds& bounds) const;

    Mat4 viewProjection{1};
    Vec3 eye{0};
    Vec3 right = RIGHT;
    Vec3 up = UP;
    Vec2 screenSize{1};
    float pixelAngle = INFINITY; ///< radians
    /// Left, right, bottom and top, facing inward.
    std::array<Vec4, 4> sides{};
};

} // namespace engine
