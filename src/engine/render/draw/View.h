#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Interior.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Camera;

/// What a camera sees in one frame.
class View {
public:
    View(const Camera& camera, const Interior& interior);

    /// The same view as if there were no room to hide anything.
    View ThroughWalls() const;
    /// Whether what is on that side can only be seen through the room's openings.
    bool IsWalledOff(Side side) const { return side == _farSide; }
    /// The part of the screen, from -1 to 1, outside which nothing of that side shows. It may be empty.
    Bounds WindowOn(Side side) const { return IsWalledOff(side) ? _aroundOpenings : WHOLE_SCREEN; }
    Side SideOf(const Bounds& bounds) const { return _interior->SideOf(bounds); }

    /// False for a box outside the view, behind the room's walls, or too small to cover a pixel.
    bool Shows(const Bounds& bounds, Side side) const;
    bool Shows(const Bounds& bounds) const { return Shows(bounds, SideOf(bounds)); }
    /// Whether a box reaches to where the air is no longer clear.
    bool IsHazy(const Bounds& bounds) const;

    Mat4 viewProjection;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec2 screenSize;
    float pixelAngle;   ///< radians
    float clearAir = 0; ///< metres
    /// Pixels are sampled in more places than at their centres.
    bool supersampled = true;

private:
    /// The planes through the eye and the edges of a part of the screen, facing inward.
    using Pyramid = std::array<Vec4, 4>;

    static constexpr Bounds WHOLE_SCREEN{{-1, -1, 0}, {1, 1, 0}};

    Pyramid PyramidOf(const Bounds& window) const;
    /// The part of the screen that a box covers.
    Bounds Project(const Bounds& box) const;

    const Interior* _interior;
    std::optional<Side> _farSide;
    Pyramid _screen;
    std::vector<Pyramid> _openings;
    Bounds _aroundOpenings;
};

} // namespace engine
