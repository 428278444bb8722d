/*
 * Turns world points into screen positions and builds the matrix for drawing, both from the
 * object's pose and the same `Spread`, so that they agree.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <cmath>
#include <vector>

namespace engine {

Camera* Camera::Main(Scene& scene) {
    const std::vector<Camera*>& running = RunningIn(scene);
    return running.empty() ? scene.Find<Camera>() : running.front();
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A point level with the lens has no place on the screen; it is put far out on its own side.
    const float depth = std::abs(seen.z) < 1e-6f ? 1e-6f : seen.z;
    // At 60 degrees and 10 m ahead, half the view is about 5.77 m high, so a point that far up
    // gets y = 1. Behind the camera the negative depth mirrors x and y.
    return {Vec2(seen) / (Spread() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Ray Camera::ViewRay() const {
    return {Object().Position(), Object().Forward()};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = Spread() * NEAR_PLANE;
    // The translation applies first, then the inverse rotation.
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NEAR_PLANE, FAR_PLANE) *
           glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Vec2 Camera::Spread() const {
    const Vec2 screen = Screen::Size();
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(_fieldOfView) / 2);
}

} // namespace engine
