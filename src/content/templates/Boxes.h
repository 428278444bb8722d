#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class BoxPcComponent;
class BoxProducts;
class Tray;
} // namespace game

// The templates of what the box hand carries. The origin of each is the middle of its underside.
namespace content {

game::BoxProducts& BuildProductBox(engine::SceneObject& root);
/// Its `PCComponentConfig` is still to be set.
game::BoxPcComponent& BuildComponentBox(engine::SceneObject& root);
game::Tray& BuildTray(engine::SceneObject& root);

} // namespace content
