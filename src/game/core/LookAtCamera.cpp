/*
 * Looks up the scene's main camera once, on creation, then turns the object towards it every late
 * update.
 */
#include "game/core/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

void LookAtCamera::OnCreate() {
    _camera = engine::Camera::Main(GetScene());
}

void LookAtCamera::LateUpdate() {
    Object().SetRotation(engine::LookRotation(_camera->Object().Position() - Object().Position()));
}

} // namespace game
