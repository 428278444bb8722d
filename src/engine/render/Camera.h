#pragma once

#include "engine/render/Registered.h"

namespace engine {

/// Looks along its object's forward axis and fills the screen.
class Camera : public Registered<Camera> {
public:
    static constexpr float NEAR_PLANE = 0.05f; ///< metres
    static constexpr float FAR_PLANE = 300;

    /// `fieldOfView` is in degrees from the bottom of the screen to the top.
    explicit Camera(float fieldOfView = 60) : _fieldOfView(fieldOfView) {}

    /// The scene's first camera, running ones first; none if it has none. It can be asked before the scene begins.
    static Camera* Main(Scene& scene);

    float FieldOfView() const { return _fieldOfView; }

    /// x and y from 0 to 1 across the screen from its bottom left; z is the distance ahead, negative behind.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    /// The same with x and y in pixels.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// From the camera's position through the middle of the screen, with a unit direction.
    Ray ViewRay() const;
    /// From the world to clip space.
    Mat4 ViewProjection() const;

private:
    /// Half the view's width and height one metre ahead.
    Vec2 Spread() const;

    float _fieldOfView;
};

} // namespace engine
