#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// Keeps its object's forward axis pointed at the camera. A canvas is read from behind, so it hangs below this object,
/// turned half round.
class LookAtCamera : public engine::Component {
private:
    void OnCreate() override;
    void LateUpdate() override;

    engine::Ref<engine::Camera> _camera;
};

} // namespace game
