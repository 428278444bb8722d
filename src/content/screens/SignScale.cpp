/*
 * Rescales an object every frame by its distance from the main camera.
 */
#include "content/screens/SignScale.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace content {

void SignScale::OnCreate() {
    _scale = Object().LocalScale();
    _camera = engine::Camera::Main(GetScene());
}

void SignScale::LateUpdate() {
    const float distance = glm::distance(Object().Position(), _camera->Object().Position());
    // With 2 and 6, a distance of 1 gives 0.5, 4 gives 1 and 12 gives 2.
    Object().SetLocalScale(_scale * std::clamp(1.0f, distance / _farthest, distance / _nearest));
}

} // namespace content
