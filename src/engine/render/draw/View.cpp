#include "engine/render/draw/View.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

View::View(const Camera& camera)
    : viewProjection(camera.ViewProjection()), eye(camera.Object().Position()), right(camera.Object().Right()),
      up(camera.Object().Up()), screenSize(Screen::Size()),
      pixelAngle(glm::radians(camera.FieldOfView()) / screenSize.y) {
    const Mat4 rows = glm::transpose(viewProjection);
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool View::Shows(const Bounds& bounds) const {
    const Vec3 centre = bounds.Centre();
    const Vec3 reach = bounds.Size() / 2.0f;
    const auto isBeyond = [&](const Vec4& side) {
        return glm::dot(side, Vec4(centre, 1)) + glm::dot(glm::abs(Vec3(side)), reach) < 0;
    };
    return std::ranges::none_of(sides, isBeyond) && glm::length(reach) > glm::distance(centre, eye) * pixelAngle;
}

} // namespace engine
