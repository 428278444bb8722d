#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Where customers enter the street, and where they leave it (two metres early).
struct WayPoint {
    engine::Ref<engine::SceneObject> startPos;
    engine::Ref<engine::SceneObject> endPos;
};

} // namespace game
