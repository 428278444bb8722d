#pragma once

#include "engine/render/Bounds.h"

#include <array>

namespace engine {

class Camera;

/// What a camera sees in one frame.
struct View {

    explicit View(const Camera& camera);

    /// False for a box outside the view, or too small to cover a pixel.
    bool Shows(const Bounds& bounds) const;

    Mat4 viewProjection;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec2 screenSize;
    float pixelAngle; ///< radians
    /// Pixels are sampled in more places than at their centres.
    bool supersampled = true;
    /// Left, right, bottom and top, facing inward.
    std::array<Vec4, 4> sides;
};

} // namespace engine
