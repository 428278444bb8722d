/*
 * Works out what one camera sees of a room and its surroundings, and tests boxes against that. The
 * constructor turns the whole screen, and each opening that shows on it, into four inward-facing
 * planes, and gathers the openings' windows into `_aroundOpenings`. `Shows` then tests a box
 * against the screen's planes, or against those of the openings if the box is on the side that the
 * walls hide from the eye.
 */
#include "engine/render/draw/View.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>

namespace engine {
namespace {

/// How far a box reaches in front of a plane.
float ReachOf(const Bounds& bounds, const Vec4& plane) {
    // The last term is the box's half extent along the plane's normal. For the plane x = 2 facing
    // right, a box centred at x = 1 and 4 wide gives 1 - 2 + 2 = 1, so it reaches in front
    // although its centre lies behind.
    return glm::dot(Vec3(plane), bounds.Centre()) + plane.w + glm::dot(glm::abs(Vec3(plane)), bounds.Size()) / 2;
}

} // namespace

// `PyramidOf` and `Project` read `viewProjection`, so it has to be declared, and thereby
// initialised, before `_screen`.
View::View(const Camera& camera, const Interior& interior)
    : viewProjection(camera.ViewProjection()), eye(camera.Object().Position()), right(camera.Object().Right()),
      up(camera.Object().Up()), screenSize(Screen::Size()),
      pixelAngle(glm::radians(camera.FieldOfView()) / screenSize.y), _interior(&interior),
      _farSide(interior.space.Contains({eye, eye}) ? Side::Outside : Side::Inside), _screen(PyramidOf(WHOLE_SCREEN)) {
    for (const Bounds& opening : interior.openings) {
        // `Project` clamps to the screen, so an opening from x = 1.2 to 1.5 comes back with its
        // minimum at 1.2 and its maximum at 1, and is dropped here.
        if (const Bounds window = Project(opening); window.min.x < window.max.x && window.min.y < window.max.y) {
            _openings.push_back(PyramidOf(window));
            _aroundOpenings.Include(window);
        }
    }
}

View View::ThroughWalls() const {
    View view = *this;
    // An empty optional equals neither side, so nothing counts as walled off and `Shows` falls
    // back to the whole screen.
    view._farSide.reset();
    return view;
}

bool View::Shows(const Bounds& bounds, Side side) const {
    const auto holdsSome = [&](const Pyramid& pyramid) {
        // A box is refused only if it lies wholly behind a single plane. One near a corner of the
        // pyramid may pass without being in it.
        return std::ranges::all_of(pyramid, [&](const Vec4& plane) { return ReachOf(bounds, plane) >= 0; });
    };
    return (IsWalledOff(side) ? std::ranges::any_of(_openings, holdsSome) : holdsSome(_screen)) &&
           glm::length(bounds.Size()) / 2 > glm::distance(bounds.Centre(), eye) * pixelAngle;
}

bool View::IsHazy(const Bounds& bounds) const {
    // The last row of the matrix yields a point's depth ahead of the eye, so this is the depth of
    // the box's farthest point.
    return ReachOf(bounds, glm::row(viewProjection, 3)) > clearAir;
}

View::Pyramid View::PyramidOf(const Bounds& window) const {
    // A point is right of the window's left edge if x >= min.x * w in clip space, which makes row
    // 0 - min.x * row 3 a plane. GLM indexes columns, hence the transposition.
    const Mat4 rows = glm::transpose(viewProjection);
    return {rows[0] - rows[3] * window.min.x, rows[3] * window.max.x - rows[0], rows[1] - rows[3] * window.min.y,
            rows[3] * window.max.y - rows[1]};
}

Bounds View::Project(const Bounds& box) const {
    constexpr float NEAREST = 1e-3f; // metres
    const auto cornerAt = [&](int index) {
        return viewProjection * Vec4(glm::mix(box.min, box.max, glm::bvec3(index & 1, index & 2, index & 4)), 1);
    };
    Bounds window;
    for (int index = 0; index < 8; ++index) {
        const Vec4 corner = cornerAt(index);
        if (corner.w < NEAREST) {
            continue;
        }
        window.Include(Vec3(Vec2(corner) / corner.w, 0));
        // An edge that runs past the eye is followed as far as it is ahead.
        for (const int axis : {1, 2, 4}) {
            // Flipping one bit of the index gives the corner at the other end of an edge. If w
            // falls from 2 to -2 along it, the cut comes at 1.999 / 4 of the way, where w is
            // `NEAREST`, and that is then the divisor.
            if (const Vec4 other = cornerAt(index ^ axis); other.w < NEAREST) {
                const Vec2 end = glm::mix(corner, other, (corner.w - NEAREST) / (corner.w - other.w));
                window.Include(Vec3(end / NEAREST, 0));
            }
        }
    }
    return {glm::max(window.min, WHOLE_SCREEN.min), glm::min(window.max, WHOLE_SCREEN.max)};
}

} // namespace engine
