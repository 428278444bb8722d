#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class HandInstrumentControllerBase;
}

// Each adds a tool to its stand, resting there.
namespace content {

game::HandInstrumentControllerBase& AddBat(engine::SceneObject& stand);
game::HandInstrumentControllerBase& AddBroom(engine::SceneObject& stand);

} // namespace content
